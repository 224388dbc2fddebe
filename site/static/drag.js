// Lets the mouse drag the page as a finger would. A drag is not also a click.
"use strict";

(() => {
  const SLOP_PX = 8;
  let start = null;
  let dragged = false;

  addEventListener("mousedown", event => {
    start = { pointer: event.clientY, scroll: scrollY };
    dragged = false;
  });

  addEventListener("mousemove", event => {
    if (!start || event.buttons !== 1) return;
    const distance = start.pointer - event.clientY;
    dragged ||= Math.abs(distance) > SLOP_PX;
    if (dragged) scrollTo(0, start.scroll + distance);
  });

  addEventListener("click", event => {
    if (!dragged) return;
    dragged = false;
    event.preventDefault();
    event.stopPropagation();
  }, { capture: true });
})();

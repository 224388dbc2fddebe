// Messages to the app. Each one is a navigation that the app reads and cancels.
"use strict";

const bridge = (() => {
  const PAUSE_MS = 100;
  const inApp = new URLSearchParams(location.search).has("guid");

  // A navigation can abort a page that is still loading, and replaces one that has not been read yet.
  let queue = new Promise(resolve => addEventListener("load", () => setTimeout(resolve)));

  // The app unescapes byte by byte, so only ASCII arrives unharmed.
  const toAscii = json => json.replace(/[^ -~]/g, c => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0"));

  function send(message) {
    if (!inApp) return;
    queue = queue.then(() => {
      location.href = "/3/newsfeed/message?" + encodeURIComponent(toAscii(JSON.stringify(message)));
      return new Promise(resolve => setTimeout(resolve, PAUSE_MS));
    });
  }

  return { inApp, send };
})();

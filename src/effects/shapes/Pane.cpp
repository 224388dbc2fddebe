#include "effects/Effects.h"

namespace zepta {

// Pane: a cascade of windows on the grey photo, and a pointer in a chance colour.
void Effect_40::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const Layer desk = s.artwork("patternExplorer").fitWidth(0.9 * s.w).centredExactly();
    const auto pointer = [&] { return s.overlay(desk).hide({1, 2, 3}).tint(color); };

    s.source().grey();
    s.copy().grey().mask(desk[1]);
    s.copy().grey().mask(desk[2]);
    s.copy().grey().mask(desk[3]);
    s.copy().mask(desk["icon"]);
    const Layer windows = s.overlay(desk).hide({"icon"});
    windows[1].alpha(0.2);
    windows[2].alpha(0.2);
    windows[3].alpha(0.4);
    pointer().alpha(0.8).blend(BlendMode::hardlight);
    pointer().alpha(0.2);
}

} // namespace zepta

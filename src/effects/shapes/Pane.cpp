#include "effects/Effects.h"

namespace zepta {

// Pane: a cascade of windows on the grey photo, and a pointer in a chance colour.
void Effect_40::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const Layer desk = s.artwork("patternExplorer").fitWidth(0.9 * s.w).centredExactly();
    // The fade is the icon's own, so that the rest of the drawing, its outline, shows in the full colour.
    const auto pointer = [&](double alpha) {
        Layer instance = s.overlay(desk).hide({1, 2, 3}).tint(color);
        instance["icon"].alpha(alpha);
        return instance;
    };

    s.source().grey();
    s.copy().grey().mask(desk[1]);
    s.copy().grey().mask(desk[2]);
    s.copy().grey().mask(desk[3]);
    s.copy().mask(desk["icon"]);
    const Layer windows = s.overlay(desk).hide({"icon"});
    windows[1].alpha(0.2);
    windows[2].alpha(0.2);
    windows[3].alpha(0.4);
    pointer(0.8).blend(BlendMode::hardlight);
    pointer(0.2);
}

} // namespace zepta

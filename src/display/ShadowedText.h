/// A white, centred text with a hard shadow, which keeps it legible on any picture.
#pragma once

#include "display/QZTextMultiline.h"
#include "settings/Config.h"

#include <numbers>

namespace zepta {

class ShadowedText : public Container {
public:
    ShadowedText(double size, double width)
        : _shadow(add<QZTextMultiline>(QString(), size, SHADOW_COLOR, width)),
          _face(add<QZTextMultiline>(QString(), size, Config::APP_COLOR_WHITE, width))
    {
        _shadow->setPosition(SHADOW_OFFSET, SHADOW_OFFSET);
    }

    void setText(const QString& text)
    {
        _shadow->setText(text);
        _face->setText(text);
    }

private:
    static constexpr QRgb SHADOW_COLOR = 0x000014;
    /// One pixel, at 45 degrees.
    static constexpr double SHADOW_OFFSET = std::numbers::sqrt2 / 2;

    Ref<QZTextMultiline> _shadow;
    Ref<QZTextMultiline> _face;
};

} // namespace zepta

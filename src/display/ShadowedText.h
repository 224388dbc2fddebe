/// A white, centred text with a hard shadow, which keeps it legible on any picture.
#pragma once

#include "display/QZTextMultiline.h"
#include "settings/Config.h"

#include <numbers>

namespace zepta {

class ShadowedText : public Container {
public:
    ShadowedText(double size, double width)
    {
        addLayer(size, width, SHADOW_COLOR, SHADOW_OFFSET, size * SHADOW_SPREAD);
        addLayer(size, width, Config::APP_COLOR_WHITE, {}, size * FACE_SPREAD);
    }

    void setText(const QString& text)
    {
        for (const auto& copy : _copies)
            copy->setText(text);
    }

private:
    static constexpr QRgb SHADOW_COLOR = 0x000014;
    /// One pixel, at 45 degrees.
    static constexpr QPointF SHADOW_OFFSET{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};
    /// As shares of the size. The face's own strokes are too thin for a busy picture, and the shadow rims them.
    static constexpr double FACE_SPREAD = 0.02;
    static constexpr double SHADOW_SPREAD = 0.05;

    /// Thickens the strokes by stamping the text four times around its place.
    void addLayer(double size, double width, QRgb color, QPointF place, double spread)
    {
        for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
            const QPointF position = place + corner * spread;
            _copies.push_back(add<QZTextMultiline>(QString(), size, color, width));
            _copies.back()->setPosition(position.x(), position.y());
        }
    }

    std::vector<Ref<QZTextMultiline>> _copies;
};

} // namespace zepta

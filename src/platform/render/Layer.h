#pragma once

#include "platform/render/Outline.h"
#include "platform/render/Sampler.h"
#include "platform/scene/BlendMode.h"
#include "platform/scene/ColorMatrix.h"

#include <QBrush>
#include <optional>
#include <variant>

namespace zepta {
class Node;
}

namespace zepta::compositing {

/// A display tree worked out for one rendering: in target pixels, without what cannot be seen, and never changed
/// again, so that any number of threads can paint from it.
struct Layer {
    /// An outline filled with a premultiplied colour, a gradient or a picture.
    struct Fill {
        Outline outline;
        std::variant<QRgb, QBrush, Sampler> paint;
    };

    /// `node` in its own coordinates, mapped by `transform` and cut to `viewport`.
    static Layer of(const Node& node, const QTransform& transform, const QRect& viewport);

    QRect bounds;
    std::optional<Fill> fill; ///< or else
    std::vector<Layer> children;
    /// The children are flattened first. Otherwise they are painted straight onto what lies beneath the layer.
    bool isolated = false;

    std::optional<std::vector<Outline>> mask;
    std::vector<ColorMatrix> colors; ///< applied in turn, clamping after each
    double alpha = 1;
    BlendMode blendMode = BlendMode::normal;
};

} // namespace zepta::compositing

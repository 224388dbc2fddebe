#pragma once

#include "platform/scene/Node.h"

#include <initializer_list>
#include <vector>

namespace zepta {

/// A handle on one layer of a `Stack` (a copy of the photo, a drawing, one of its parts, a group) whose settings chain.
///
/// Settings act at once and in the order given. Scaling and flipping leave the top left corner of the layer's bounds
/// where it is, so size a layer before centring it.
class Layer {
public:
    Layer(Ref<Node> node, QSizeF canvas) : _node(std::move(node)), _canvas(canvas) {}

    const Ref<Node>& node() const { return _node; }
    /// Where the layer lies on the canvas; for a part, wherever its drawing puts it.
    QRectF bounds() const;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    // Parts of a drawing, rows of a column

    Layer operator[](const QString& part) const;
    /// The part "pattern<number>".
    Layer operator[](int number) const;
    std::vector<Layer> children() const;
    Layer& hide(std::initializer_list<const char*> parts);
    /// Hides the parts "pattern<number>".
    Layer& hide(std::initializer_list<int> numbers);
    Layer& hide();

    // Size

    Layer& scaled(double factor);
    /// These three leave an empty layer as it is.
    Layer& fitWidth(double width) { return bounds().isEmpty() ? *this : scaled(width / this->width()); }
    Layer& fitHeight(double height) { return bounds().isEmpty() ? *this : scaled(height / this->height()); }
    /// Scales each axis on its own.
    Layer& stretch(double width, double height);

    // Orientation

    Layer& mirrored() { return rescale(-1, 1); }
    Layer& upsideDown() { return rescale(1, -1); }
    Layer& turned() { return rescale(-1, -1); }
    /// Degrees clockwise about the layer's origin.
    Layer& rotated(double degrees);
    /// Degrees clockwise about the layer's centre, which is put on (x, y).
    Layer& rotatedAbout(double x, double y, double degrees) { return rotated(degrees).centredOn({x, y}); }

    // Position

    Layer& shift(double dx, double dy);
    /// These place the edges of the layer's bounds.
    Layer& at(double x, double y) { return left(x).top(y); }
    Layer& left(double x) { return shift(x - bounds().left(), 0); }
    Layer& top(double y) { return shift(0, y - bounds().top()); }
    /// Places the layer's own origin, which need not be a corner of its bounds.
    Layer& originAt(double x, double y);
    /// Centred on the canvas, on whole pixels.
    Layer& centred() { return centredX().centredY(); }
    Layer& centredX();
    Layer& centredY();
    /// Centred without rounding.
    Layer& centredExactly() { return centredOn({_canvas.width() / 2, _canvas.height() / 2}); }
    Layer& centredOn(QPointF centre);

    // Colour matrix. The keys given through one handle make one setting, whatever their order.

    Layer& saturation(double value) { return adjust(&ColorSetting::saturation, value); }
    Layer& grey() { return saturation(0); }
    Layer& contrast(double value) { return adjust(&ColorSetting::contrast, value); }
    Layer& brightness(double value) { return adjust(&ColorSetting::brightness, value); }
    Layer& hue(double degrees) { return adjust(&ColorSetting::hue, degrees); }
    Layer& colorize(QRgb color, double amount = 1);

    // Colour transform

    /// At the full amount the layer is a silhouette in `color`.
    Layer& tint(QRgb color, double amount = 1);
    /// Makes a silhouette of each child. Unlike a tint on the whole, this leaves a child free to blend with what lies
    /// beneath the layer.
    Layer& tintEach(QRgb color);
    Layer& exposure(double value);
    Layer& offset(ColorTransform::Channel channel, double value);

    // Compositing

    Layer& alpha(double value);
    Layer& blend(BlendMode mode);
    Layer& mask(const Layer& shape) { return mask(shape._node); }
    Layer& mask(Ref<Node> shape);

private:
    Layer& rescale(double factorX, double factorY);
    Layer& adjust(double ColorSetting::*key, double value);

    Ref<Node> _node;
    QSizeF _canvas;
    ColorSetting _setting;
};

} // namespace zepta

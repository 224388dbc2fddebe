/*
 * Carries out the chained settings of a layer on its scene node. Placement works by measuring the
 * bounds on the canvas and shifting the node by the difference, so it depends on the size and
 * rotation at the time of the call. Colour matrix keys gather in the handle, while the other
 * settings go straight to the node. Nearly every setting returns the same handle for the next
 * call.
 */
#include "effects/Layer.h"

#include "platform/scene/Centring.h"
#include "platform/scene/Clip.h"

namespace zepta {
namespace {

/// A size that went through a scale factor may come back a hair off a whole number, which would cost a whole pixel.
double centringOffset(double room, double size)
{
    // A difference of 159.9999999999 becomes 160 before it is halved.
    constexpr double precision = 1e6;
    return half(std::round((room - size) * precision) / precision);
}

} // namespace

QRectF Layer::bounds() const
{
    // The result is the upright box around the transformed layer, so a square of 100 rotated by 45
    // degrees measures about 141 each way.
    return _node->globalTransform().mapRect(_node->localBounds());
}

Layer Layer::operator[](const QString& part) const
{
    // The cast is to a reference, so a node that is not a `Clip` throws `std::bad_cast`.
    return {dynamic_cast<Clip&>(*_node).part(part), _canvas};
}

Layer Layer::operator[](int number) const
{
    return (*this)["pattern" + QString::number(number)];
}

std::vector<Layer> Layer::children() const
{
    std::vector<Layer> layers;
    // Each child gets a new handle, whose colour setting starts from the defaults.
    for (const auto& child : _node->children())
        layers.emplace_back(child, _canvas);
    return layers;
}

Layer& Layer::hide(std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        (*this)[part].hide();
    return *this;
}

Layer& Layer::hide(std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        (*this)[number].hide();
    return *this;
}

Layer& Layer::hide()
{
    _node->setVisible(false);
    return *this;
}

Layer& Layer::scaled(double factor)
{
    return rescale(factor, factor);
}

Layer& Layer::stretch(double width, double height)
{
    const QRectF before = bounds();
    // An empty layer would mean dividing by zero. A layer of 200 by 100 stretched to 300 by 300
    // gets the factors 1.5 and 3.
    return before.isEmpty() ? *this : rescale(width / before.width(), height / before.height());
}

Layer& Layer::rescale(double factorX, double factorY)
{
    // Must be measured before the scale changes, because scaling works about the node's origin and
    // moves the corner. A layer from 10 to 60 with its origin at 10 covers -40 to 10 once
    // mirrored, and `at` shifts it by 50 to 10 to 60 again.
    const QRectF before = bounds();
    _node->setScaleX(_node->scaleX() * factorX);
    _node->setScaleY(_node->scaleY() * factorY);
    return at(before.left(), before.top());
}

Layer& Layer::rotated(double degrees)
{
    // Sets the angle instead of adding to it, and does not hold the corner or the centre in place;
    // `rotatedAbout` centres the layer afterwards for that reason.
    _node->setRotation(degrees);
    return *this;
}

Layer& Layer::shift(double dx, double dy)
{
    return originAt(_node->x() + dx, _node->y() + dy);
}

Layer& Layer::originAt(double x, double y)
{
    _node->setPosition(x, y);
    return *this;
}

Layer& Layer::centredX()
{
    return left(centringOffset(_canvas.width(), width()));
}

Layer& Layer::centredY()
{
    return top(centringOffset(_canvas.height(), height()));
}

Layer& Layer::centredOn(QPointF centre)
{
    const QPointF way = centre - bounds().center();
    return shift(way.x(), way.y());
}

Layer& Layer::adjust(double ColorSetting::*key, double value)
{
    // The node is handed the whole setting, so keys given earlier through this handle stay in
    // force. A second handle on the same node starts without them.
    _setting.*key = value;
    _node->setColorMatrix(_setting);
    return *this;
}

Layer& Layer::colorize(QRgb color, double amount)
{
    // Stored first, so that the one update in `adjust` carries both the colour and the amount.
    _setting.colorize = color;
    return adjust(&ColorSetting::amount, amount);
}

Layer& Layer::tint(QRgb color, double amount)
{
    _node->setTint(color, amount);
    return *this;
}

Layer& Layer::tintEach(QRgb color)
{
    for (Layer& child : children())
        child.tint(color);
    return *this;
}

Layer& Layer::exposure(double value)
{
    // Starts from a new transform, whereas `offset` builds on the one in place. Call `exposure`
    // first when both are wanted.
    _node->setColorTransform(ColorTransform::exposure(value));
    return *this;
}

Layer& Layer::offset(ColorTransform::Channel channel, double value)
{
    _node->setColorTransform(_node->colorTransform().withOffset(channel, value));
    return *this;
}

Layer& Layer::alpha(double value)
{
    _node->setAlpha(value);
    return *this;
}

Layer& Layer::blend(BlendMode mode)
{
    _node->setBlendMode(mode);
    return *this;
}

Layer& Layer::mask(Ref<Node> shape)
{
    _node->setMask(std::move(shape));
    return *this;
}

} // namespace zepta

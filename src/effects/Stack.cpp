/*
 * Creates the nodes of an effect's picture and returns each as a Layer that carries the canvas
 * size. A node takes one of two ways: on to the effect itself, where it is drawn in the order of
 * adding, or into a hidden container, where it serves as a mask or for measuring. Drawings start
 * in the hidden container and move to the picture when they are added.
 */
#include "effects/Stack.h"

#include "display/Box.h"
#include "display/Circle.h"
#include "effects/AbstractEffect.h"
#include "platform/scene/Clip.h"
#include "platform/time/Random.h"

namespace zepta {

Stack::Stack(AbstractEffect& effect, Ref<Bitmap> original, double width, double height,
             std::optional<EffectColorVO> lastUsedColor)
    : w(width), h(height), _effect(effect), _original(std::move(original)), _lastUsedColor(lastUsedColor),
      _backstage(effect.add<Container>())
{
    _backstage->setVisible(false);
}

Layer Stack::source()
{
    return add(_original);
}

Layer Stack::copy()
{
    return add(_original->view());
}

Layer Stack::add(const Ref<Node>& node)
{
    _effect.addChild(node);
    return {node, {w, h}};
}

Layer Stack::place(const Ref<Node>& node)
{
    _backstage->addChild(node);
    return {node, {w, h}};
}

Layer Stack::artwork(const QString& name)
{
    return place(make<Clip>(name));
}

Layer Stack::twin(const Layer& drawing)
{
    // Throws std::bad_cast unless the layer holds a Clip, so boxes, discs and groups can be
    // neither twinned nor overlaid.
    const auto& model = dynamic_cast<const Clip&>(*drawing.node());
    const auto clip = make<Clip>(model.name());
    clip->setScaleX(model.scaleX());
    clip->setScaleY(model.scaleY());
    return place(clip).originAt(model.x(), model.y());
}

Layer Stack::box(double x, double y, double width, double height, QRgb color)
{
    return place(make<Box>(color, width, height)).originAt(x, y);
}

Layer Stack::disc(double x, double y, double radius, QRgb color)
{
    return place(make<Circle>(color, radius)).originAt(x, y);
}

Layer Stack::group(const std::vector<Layer>& members)
{
    const auto container = make<Container>();
    for (const Layer& member : members)
        container->addChild(member.node());
    return place(container);
}

Layer Stack::column(double count, double pitch, const std::vector<Layer>& drawings)
{
    // A sliver of a picture would otherwise ask for many thousands of rows, each far below a pixel.
    constexpr double mostRows = 256;
    // Clamped before the cast, since converting a negative or far too large double to an unsigned
    // integer is undefined: 4.9 gives 4 rows, -1 gives none and 5000 gives 256.
    const auto total = static_cast<std::size_t>(std::clamp(count, 0.0, mostRows));

    std::vector<Layer> rows;
    rows.reserve(total);
    // Each row is a fresh twin, so one drawing can fill many rows. The list may be empty only if
    // there are no rows, as the remainder divides by its size.
    for (std::size_t i = 0; i < total; ++i)
        rows.push_back(twin(drawings[i % drawings.size()]).originAt(0, static_cast<double>(i) * pitch));
    return group(rows);
}

Layer Stack::spacedRows(const Layer& drawing)
{
    // A drawing 30 high gets a pitch of 40; on a canvas 400 high that makes 10 - 1 = 9 rows, which
    // span 8 * 40 + 30 = 350.
    const double pitch = drawing.height() * 4 / 3;
    return column(std::round(h / pitch) - 1, pitch, {drawing}).centred();
}

Layer Stack::whole()
{
    // Works only once the effect is owned by a shared pointer; before that shared_from_this
    // throws.
    return {_effect.shared_from_this(), {w, h}};
}

QRgb Stack::carriedColor(QRgb EffectColorVO::*slot)
{
    if (_lastUsedColor)
        return (*_lastUsedColor).*slot;
    // Also records the colour in the effect. Without a given colour, a second call for the same
    // slot draws again and replaces the record.
    return _effect._color.*slot = static_cast<QRgb>(random().below(white));
}

Random& Stack::random()
{
    return _effect._context.random;
}

} // namespace zepta

/*
 * Works out, for one rendering, a tree of layers in target pixels from a tree of nodes.
 * `Layer::of` recurses through the visible children; a node's own drawing reaches its layer
 * through one canvas, and its mask through another that keeps only outlines. A layer's colours are
 * added by its own call, its alpha and blend mode afterwards by the call for its parent, so those
 * of the root node are not applied here. Both go by way of `asOnePicture`, which inspects the
 * children and so has to run once they are in place.
 */
#include "platform/render/Layer.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/Picture.h"

#include <QPainterPath>

namespace zepta::compositing {

namespace {

QPainterPath frameOf(const QImage& image)
{
    QPainterPath path;
    path.addRect(image.rect());
    return path;
}

/// Collects the outlines of a mask.
class MaskCanvas : public Canvas {
public:
    static void collect(const Node& node, const QTransform& transform, std::vector<Outline>& outlines)
    {
        MaskCanvas canvas(transform, outlines);
        node.draw(canvas);
        for (const auto& child : node.children()) {
            if (child->visible() && !child->isMask())
                collect(*child, child->transform() * transform, outlines);
        }
    }

private:
    MaskCanvas(const QTransform& transform, std::vector<Outline>& outlines) : _transform(transform), _outlines(outlines)
    {
    }

    // The brush is ignored: a shape masks by its outline alone, even where its fill is
    // transparent.
    void fill(const QPainterPath& path, const QBrush&) override { _outlines.emplace_back(path, _transform); }
    void paste(const Picture& picture, bool) override { fill(frameOf(picture.image()), {}); }

    // A reference is enough, because the canvas lives no longer than the call of `collect` that
    // made it.
    const QTransform& _transform;
    std::vector<Outline>& _outlines;
};

/// Turns a node's own drawing into children of its layer.
class LayerCanvas : public Canvas {
public:
    LayerCanvas(Layer& layer, const QTransform& transform, const QRect& viewport)
        : _layer(layer), _transform(transform), _viewport(viewport)
    {
    }

    void fill(const QPainterPath& path, const QBrush& brush) override
    {
        // A curve stays within its control points, so this cheap test errs towards keeping a path.
        // `add` tests again with the bounds of the flattened outline.
        if (!isInView(path.controlPointRect()))
            return;
        if (brush.gradient()) {
            QBrush placed = brush;
            placed.setTransform(brush.transform() * _transform);
            add(path, placed);
        } else if (brush.color().alpha() > 0) {
            add(path, qPremultiply(brush.color().rgba()));
        }
    }

    void paste(const Picture& picture, bool smoothing) override
    {
        const QRectF frame = picture.image().rect();
        if (frame.isEmpty() || !isInView(frame))
            return;
        // The length in target pixels of one picture pixel at the centre: 0.25 for a photo shown
        // at a quarter of its size.
        const auto scaleAlong = [&](QPointF direction) {
            return _transform.map(QLineF(frame.center(), frame.center() + direction)).length();
        };
        const QImage& image = smoothing ? picture.reducedFor(scaleAlong({1, 0}), scaleAlong({0, 1})) : picture.image();
        // The reduced image still fills the whole frame: where 4000 columns became 1000, x = 2000
        // in the frame is read at 500. The inverse below exists because `Layer::of` returns before
        // drawing if the transform has none.
        const auto toReduced = QTransform::fromScale(image.width() / frame.width(), image.height() / frame.height());
        add(frameOf(picture.image()), Sampler(image, _transform.inverted() * toReduced, smoothing));
    }

private:
    bool isInView(const QRectF& bounds) const { return _transform.mapRect(bounds).intersects(_viewport); }

    void add(const QPainterPath& path, std::variant<QRgb, QBrush, Sampler> paint)
    {
        Outline outline(path, _transform);
        // Only the bounds are cut to the viewport; the outline keeps its edges beyond it.
        if (const QRect bounds = outline.bounds & _viewport; !bounds.isEmpty())
            _layer.children.push_back({.bounds = bounds, .fill = Layer::Fill{std::move(outline), std::move(paint)}});
    }

    Layer& _layer;
    const QTransform& _transform;
    const QRect& _viewport;
};

/// Whether painting the layer depends on the colours beneath it.
bool blendsWithGround(const Layer& layer)
{
    return layer.blendMode != BlendMode::normal ||
           (!layer.isolated && std::ranges::any_of(layer.children, blendsWithGround));
}

/// Readies `group` for a setting that acts on it as one picture, and returns the layer to put the setting on. A group
/// of one needs no flattening: the setting goes to its member.
Layer& asOnePicture(Layer& group)
{
    if (group.fill || group.isolated)
        return group;
    // A member with a blend mode has to be flattened within the group before the setting applies,
    // so the setting is not passed on to it.
    if (group.children.size() == 1 && group.children.front().blendMode == BlendMode::normal)
        return asOnePicture(group.children.front());
    group.isolated = true;
    return group;
}

void addColors(Layer& layer, const Node& node)
{
    ColorMatrix transform;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        transform.rows[channel][channel] = node.colorTransform().multipliers[channel];
        transform.rows[channel][3] = node.colorTransform().offsets[channel];
    }
    // The order matters, as each step clamps. A matrix equal to the default is skipped, which
    // spares the layer a flattening.
    for (const ColorMatrix& matrix : {node.colorMatrix(), transform}) {
        if (matrix != ColorMatrix{})
            asOnePicture(layer).colors.push_back(matrix);
    }
}

void addBlending(Layer& layer, const Node& node)
{
    // Multiplied, since the layer returned may be a member that already has an alpha: 0.5 within
    // 0.5 gives 0.25.
    if (node.alpha() < 1)
        asOnePicture(layer).alpha *= node.alpha();
    // Flattening makes a difference only if something inside blends with the ground; otherwise it
    // is saved.
    if (node.blendMode() == BlendMode::layer)
        layer.isolated = layer.isolated || blendsWithGround(layer);
    else if (node.blendMode() != BlendMode::normal)
        asOnePicture(layer).blendMode = node.blendMode();
}

} // namespace

Layer Layer::of(const Node& node, const QTransform& transform, const QRect& viewport)
{
    Layer layer;
    QRect window = viewport;
    if (node.mask()) {
        // A mask that draws nothing leaves `maskBounds` empty and thereby the window too. The
        // layer then has no bounds, and its parent drops it.
        MaskCanvas::collect(*node.mask(), node.maskTransform() * transform, layer.mask.emplace());
        QRect maskBounds;
        for (const Outline& outline : *layer.mask)
            maskBounds |= outline.bounds;
        window &= maskBounds;
    }
    if (window.isEmpty() || !transform.isInvertible())
        return layer;

    LayerCanvas canvas(layer, transform, window);
    node.draw(canvas);
    for (const auto& child : node.children()) {
        // The negated comparison also skips an alpha that is NaN.
        if (!child->visible() || !(child->alpha() > 0) || child->isMask())
            continue;
        if (Layer part = of(*child, child->transform() * transform, window); !part.bounds.isEmpty()) {
            addBlending(part, *child);
            layer.children.push_back(std::move(part));
        }
    }
    for (const Layer& child : layer.children)
        layer.bounds |= child.bounds;
    addColors(layer, node);
    return layer;
}

} // namespace zepta::compositing

/*
 * Works out where nodes lie, which one a touch lands on and when a change calls for a repaint, and
 * runs the tweens. Each transform leads from a node to its parent: mapping up multiplies them
 * along the parent links, and hit testing inverts them one by one on the way down. Tweens write
 * through the ordinary setters, which call invalidate(), so a tween step asks for no repaint of
 * its own.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Stage.h"

#include <QtMath>
#include <cmath>

namespace zepta {

namespace {

struct TweenProperty {
    std::optional<double> TweenTarget::*field;
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// A new number in TweenTarget needs a row here, or surrender() and step() pass it over. The colour
// transform is no double, so both treat it apart.
constexpr std::array tweenProperties{
    TweenProperty{&TweenTarget::x, &Node::x, &Node::setX},
    TweenProperty{&TweenTarget::y, &Node::y, &Node::setY},
    TweenProperty{&TweenTarget::z, &Node::z, &Node::setZ},
    TweenProperty{&TweenTarget::scaleX, &Node::scaleX, &Node::setScaleX},
    TweenProperty{&TweenTarget::scaleY, &Node::scaleY, &Node::setScaleY},
    TweenProperty{&TweenTarget::rotation, &Node::rotation, &Node::setRotation},
    TweenProperty{&TweenTarget::rotationY, &Node::rotationY, &Node::setRotationY},
    TweenProperty{&TweenTarget::alpha, &Node::alpha, &Node::setAlpha},
};

/// Takes the properties of `newer` out of `older`, and says whether any are left.
bool surrender(TweenTarget& older, const TweenTarget& newer)
{
    if (newer.colorTransform)
        older.colorTransform.reset();
    bool anyLeft = older.colorTransform.has_value();
    // An older tween of x and alpha that meets a newer one of alpha keeps x and yields true;
    // meeting one of both, it yields false and tweenTo() drops it.
    for (const auto& property : tweenProperties) {
        if (newer.*property.field)
            (older.*property.field).reset();
        anyLeft = anyLeft || older.*property.field;
    }
    return anyLeft;
}

/// From the coordinates of `node` to those of `ancestor`; without one, to those that the root is placed in.
QTransform transformUpTo(const Node* node, const Node* ancestor)
{
    QTransform result;
    // `ancestor` must be null or on the parent chain, as nothing else ends the loop.
    for (; node != ancestor; node = node->parent())
        result *= node->transform();
    return result;
}

std::optional<QPointF> mapBack(const QTransform& transform, QPointF point)
{
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    return invertible ? std::optional(inverse.map(point)) : std::nullopt;
}

} // namespace

struct Node::Tween {
    TweenTarget to;
    std::optional<TweenTarget> from;
    Handle handle;
};

Perspective Perspective::fromFieldOfView(double degrees, double viewWidth, QPointF centre)
{
    return {viewWidth / 2 / std::tan(qDegreesToRadians(degrees / 2)), centre};
}

Node::Node() = default;

Node::~Node()
{
    // `_masked` holds plain pointers, so a dying node must take itself out. The mask cannot die
    // first, since `_mask` shares its ownership.
    if (_mask)
        std::erase(_mask->_masked, this);
}

const Node& Node::root() const
{
    return _parent ? _parent->root() : *this;
}

Stage* Node::stage() const
{
    const Node& top = root();
    return top._isStage ? static_cast<Stage*>(const_cast<Node*>(&top)) : nullptr;
}

bool Node::contains(const Node& node) const
{
    return &node == this || (node._parent && contains(*node._parent));
}

void Node::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

void Node::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void Node::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setPerspective(const Perspective& perspective)
{
    _perspective = perspective;
    invalidate();
}

QRectF Node::bounds() const
{
    return transform().mapRect(localBounds());
}

void Node::setWidth(double width)
{
    // The sign of the old scale survives: an own width of 50, scaled by -2 and set to 200, gets a
    // scale of -4.
    if (const double own = localBounds().width(); own > 0)
        setScaleX(std::copysign(width / own, _scaleX));
}

void Node::setHeight(double height)
{
    if (const double own = localBounds().height(); own > 0)
        setScaleY(std::copysign(height / own, _scaleY));
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void Node::fitWidth(double width)
{
    setWidth(width);
    setScaleY(std::copysign(_scaleX, _scaleY));
}

void Node::fitHeight(double height)
{
    setHeight(height);
    setScaleX(std::copysign(_scaleY, _scaleX));
}

QTransform Node::transform() const
{
    const QTransform flat = QTransform().rotate(_rotation).scale(_scaleX, _scaleY);
    return flat * (_rotationY == 0 && _z == 0 ? QTransform::fromTranslate(_x, _y) : depthTransform());
}

QTransform Node::depthTransform() const
{
    // A point u along the node's x axis lies at depth z - u sin(turn). Projected, it is drawn towards the centre by
    // the factor 1 / w, where w = 1 + depth / focal length.
    QPointF centre;
    // Stays 0 without a perspective above; a turn then only scales x by its cosine, and z has no
    // effect.
    double perDepth = 0;
    for (const Node* viewer = _parent; viewer; viewer = viewer->_parent) {
        if (const auto& perspective = viewer->_perspective) {
            centre = transformUpTo(_parent, viewer).inverted().map(perspective->centre);
            perDepth = 1 / perspective->focalLength;
            break;
        }
    }
    const double turn = qDegreesToRadians(_rotationY);
    // The division by w draws towards the origin, hence the shift by the centre here and back
    // below. With a focal length of 400 and z at 400, w is 2, and an unturned node 100 from the
    // centre is drawn 50 from it.
    const QTransform projection(std::cos(turn), 0, -std::sin(turn) * perDepth, //
                                0, 1, 0,                                       //
                                _x - centre.x(), _y - centre.y(), 1 + _z * perDepth);
    return projection * QTransform::fromTranslate(centre.x(), centre.y());
}

QTransform Node::globalTransform() const
{
    return transformUpTo(this, nullptr);
}

void Node::setMask(Ref<Node> mask)
{
    // Removal before adding keeps a single entry even if the same mask is set again. Both masks
    // are invalidated too, because a node vanishes when it becomes a mask and can return when it
    // serves no node any more.
    if (_mask) {
        std::erase(_mask->_masked, this);
        _mask->invalidate();
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->invalidate();
        _mask->_masked.push_back(this);
    }
    invalidate();
}

QTransform Node::maskTransform() const
{
    // Needs a mask to be set. Both sides are taken up to the nearest node that contains both,
    // which is this node itself when the mask lies inside it. Without one, the mask is mapped
    // through its topmost ancestor, but this node just to its parent's coordinates.
    const Node* common = this;
    while (common && !common->contains(*_mask))
        common = common->_parent;
    return transformUpTo(_mask.get(), common) * (common ? transformUpTo(this, common) : transform()).inverted();
}

bool Node::isShown() const
{
    return _visible && _alpha > 0 && (_parent ? _parent->isShown() : _isStage);
}

// set() calls this before and after writing: the first call catches a node that is being hidden,
// the second one that is being shown. A shown node has a stage at its top, so stage() is not null
// here.
void Node::invalidate()
{
    if (isShown())
        return stage()->markChanged();
    // An unseen node still changes the picture when it is part of the mask of a seen one.
    for (const Node* node = this; node; node = node->_parent) {
        for (const Node* masked : node->_masked) {
            if (masked->isShown())
                masked->stage()->markChanged();
        }
    }
}

bool Node::shapeCovers(QPointF point) const
{
    return covers(point) || std::ranges::any_of(children(), [point](const Ref<Node>& child) {
               const auto inChild = mapBack(child->transform(), point);
               return child->_visible && !child->isMask() && inChild && child->shapeCovers(*inChild);
           });
}

Node* Node::hitTest(QPointF point)
{
    if (!_visible || isMask())
        return nullptr;
    if (_mask) {
        const auto inMask = mapBack(maskTransform(), point);
        if (!inMask || !_mask->shapeCovers(*inMask))
            return nullptr;
    }
    if (!_childrenTouchable)
        return _touchable && shapeCovers(point) ? this : nullptr;

    const auto nodes = children();
    // Later children are asked first, so the last one wins an overlap; this node's own drawing
    // comes after them all.
    for (auto child = nodes.rbegin(); child != nodes.rend(); ++child) {
        // A bare shape, bitmap or text is its container's own drawing, and deaf when that is.
        if (!_touchable && !dynamic_cast<const Container*>(child->get()))
            continue;
        const auto inChild = mapBack((*child)->transform(), point);
        if (Node* hit = inChild ? (*child)->hitTest(*inChild) : nullptr)
            return hit;
    }
    return _touchable && covers(point) ? this : nullptr;
}

void Node::tweenTo(Scheduler& scheduler, const TweenTarget& target, Timing timing)
{
    // surrender() also strips the survivors of the shared properties, so no two tweens of a node
    // write the same one.
    std::erase_if(_tweens, [&target](const auto& older) { return !surrender(older->to, target); });

    // The callbacks keep this bare address, which holds while `_tweens` grows because each Tween
    // has its own allocation.
    Tween* tween = _tweens.emplace_back(std::make_unique<Tween>(Tween{.to = target})).get();
    timing.onComplete = [this, tween, onComplete = std::move(timing.onComplete)] {
        std::erase_if(_tweens, [tween](const auto& other) { return other.get() == tween; });
        if (onComplete)
            onComplete();
    };
    tween->handle = scheduler.tween(std::move(timing), [this, tween](double progress) { step(*tween, progress); });
}

void Node::stopTweens()
{
    _tweens.clear();
}

void Node::step(Tween& tween, double progress)
{
    // Every property is recorded, tweened or not, so the dereferences of `from` below find a
    // value. `to` is tested anew at each step, because a newer tween may have taken properties out
    // of it.
    if (!tween.from) {
        tween.from = TweenTarget{.colorTransform = _colorTransform};
        for (const auto& property : tweenProperties)
            *tween.from.*property.field = (this->*property.get)();
    }
    for (const auto& property : tweenProperties) {
        if (const auto& to = tween.to.*property.field)
            (this->*property.set)(std::lerp(*(*tween.from.*property.field), *to, progress));
    }
    if (tween.to.colorTransform)
        setColorTransform(tween.from->colorTransform->towards(*tween.to.colorTransform, progress));
}

} // namespace zepta

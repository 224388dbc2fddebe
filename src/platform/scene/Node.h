#pragma once

#include "platform/scene/BlendMode.h"
#include "platform/scene/ColorMatrix.h"
#include "platform/scene/ColorTransform.h"
#include "platform/scene/EventSource.h"
#include "platform/scene/Ref.h"
#include "platform/time/Scheduler.h"

#include <QRectF>
#include <QTransform>
#include <optional>
#include <span>

namespace zepta {

class Canvas;
class Container;
class Stage;

/// The values that a tween leads to; what is left out is left alone.
struct TweenTarget {
    std::optional<double> x, y, z, scaleX, scaleY, rotation, rotationY, alpha;
    std::optional<ColorTransform> colorTransform;
};

/// Where the viewer stands for nodes that are turned or moved in depth.
struct Perspective {
    /// `degrees` is the angle under which a view `viewWidth` wide is seen.
    static Perspective fromFieldOfView(double degrees, double viewWidth, QPointF centre);

    double focalLength;
    QPointF centre;
};

/// Anything in the display tree. A node is scaled, then rotated, then turned about its vertical axis, then moved.
class Node : public EventSource, public std::enable_shared_from_this<Node> {
public:
    ~Node() override;

    Container* parent() const { return _parent; }
    virtual std::span<const Ref<Node>> children() const { return {}; }
    /// The stage that this node is on, if any.
    Stage* stage() const;
    /// Whether `node` is this node or lies below it.
    bool contains(const Node& node) const;
    void removeFromParent();

    // Placement

    double x() const { return _x; }
    double y() const { return _y; }
    double z() const { return _z; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    double rotationY() const { return _rotationY; }
    void setX(double x) { set(_x, x); }
    void setY(double y) { set(_y, y); }
    void setPosition(double x, double y);
    /// Depth: positive is away from the viewer.
    void setZ(double z) { set(_z, z); }
    void setScaleX(double scale) { set(_scaleX, scale); }
    void setScaleY(double scale) { set(_scaleY, scale); }
    void setScale(double scale);
    /// Degrees, clockwise on screen.
    void setRotation(double degrees) { set(_rotation, degrees); }
    /// Degrees about the vertical axis; the right side comes towards the viewer first.
    void setRotationY(double degrees) { set(_rotationY, degrees); }
    /// The perspective for all nodes below this one, with its centre in this node's coordinates.
    void setPerspective(const Perspective& perspective);

    /// The bounds in the node's own coordinates, hidden children and masks among them included.
    virtual QRectF localBounds() const = 0;
    /// The bounds in the parent's coordinates.
    QRectF bounds() const;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// These set the scale of one axis and keep its sign. An empty node is left as it is.
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);
    /// These scale both axes alike.
    void fitWidth(double width);
    void fitHeight(double height);

    /// From the node's coordinates to its parent's.
    QTransform transform() const;
    /// From the node's coordinates to those that its topmost ancestor is placed in: on a stage, stage coordinates.
    QTransform globalTransform() const;

    // Look

    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    BlendMode blendMode() const { return _blendMode; }
    const ColorMatrix& colorMatrix() const { return _colorMatrix; }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    /// A group fades as a whole: its children never show through each other.
    void setAlpha(double alpha) { set(_alpha, alpha); }
    void setVisible(bool visible) { set(_visible, visible); }
    void setBlendMode(BlendMode mode) { set(_blendMode, mode); }
    /// Replaces the colour matrix: `setColorMatrix({.saturation = 0, .contrast = 1.5})`.
    void setColorMatrix(const ColorSetting& setting) { set(_colorMatrix, ColorMatrix::from(setting)); }
    void setColorTransform(const ColorTransform& transform) { set(_colorTransform, transform); }
    /// Replaces the colour transform by a tint; an amount of 0 takes it off.
    void setTint(QRgb color, double amount = 1) { setColorTransform(ColorTransform::tint(color, amount)); }

    /// Shows the node only where `mask` has a shape, whatever that shape's colour or alpha and whether or not `mask`
    /// is visible (hidden nodes *within* it do not count). A mask is never drawn, and may serve several nodes. It
    /// stays where its own ancestors put it; a mask from outside this node's tree is placed, with its ancestors, as
    /// if beside this node.
    void setMask(Ref<Node> mask);
    const Ref<Node>& mask() const { return _mask; }
    bool isMask() const { return !_masked.empty(); }
    /// From the mask's coordinates to this node's.
    QTransform maskTransform() const;

    /// Whether the node is on a stage and neither it nor an ancestor is hidden or fully transparent.
    bool isShown() const;

    /// Hands the node's own drawing, not its children's, to `canvas`.
    virtual void draw(Canvas& /*canvas*/) const {}

    // Touch

    /// A node that is not touchable lets touches through to what lies beneath. Containers in it still take theirs.
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool touchable() const { return _touchable; }
    /// Off, a touch on any descendant counts as a touch on this node; with `setTouchable(false)` the subtree is deaf.
    void setChildrenTouchable(bool touchable) { _childrenTouchable = touchable; }
    bool childrenTouchable() const { return _childrenTouchable; }
    /// The node that a touch at `point` (in this node's coordinates) lands on. Alpha does not matter.
    Node* hitTest(QPointF point);

    // Tweens

    /// `tweenTo(scheduler, {.alpha = 0}, {.duration = 0.3s, .onComplete = ...})`. The tween starts from the values
    /// that the node has when the delay is over, and ends with the node at the latest. It takes its properties away
    /// from earlier tweens; one that is left with none is cancelled, and its `onComplete` never runs.
    void tweenTo(Scheduler& scheduler, const TweenTarget& target, Timing timing);
    void stopTweens();

protected:
    Node();

    /// Asks for a repaint if the node can be seen.
    void invalidate();
    /// Whether the node's own drawing covers `point`.
    virtual bool covers(QPointF /*point*/) const { return false; }

private:
    friend class Container;
    friend class Stage;
    struct Tween;

    template <class T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        invalidate();
        field = value;
        invalidate();
    }

    const Node& root() const;
    bool shapeCovers(QPointF point) const;
    QTransform depthTransform() const;
    void step(Tween& tween, double progress);

    Container* _parent = nullptr;
    double _x = 0, _y = 0, _z = 0;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0, _rotationY = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _childrenTouchable = true;
    bool _isStage = false;
    BlendMode _blendMode = BlendMode::normal;
    ColorMatrix _colorMatrix;
    ColorTransform _colorTransform;
    std::optional<Perspective> _perspective;
    Ref<Node> _mask;
    std::vector<Node*> _masked;
    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace zepta

/*
 * Turns pointer positions into press, move, release, tap and swipe events, and keeps the focus and
 * the need to repaint. A press remembers the nodes under it by weak references, and the matching
 * release compares them with what lies there by then. Events go from the hit node up through its
 * ancestors and reach the stage last.
 */
#include "platform/scene/Stage.h"

#include <QLineF>

namespace zepta {

namespace {

/// A drag longer than this share of the stage's width is no tap, and is a swipe if it was quick.
constexpr double dragShare = 1.0 / 12;
constexpr Seconds slowestSwipe = 0.8s;

SwipeDirection directionOf(QPointF drag)
{
    if (std::abs(drag.x()) >= std::abs(drag.y()))
        return drag.x() < 0 ? SwipeDirection::left : SwipeDirection::right;
    return drag.y() < 0 ? SwipeDirection::up : SwipeDirection::down;
}

bool includes(const std::vector<Ref<Node>>& path, const Ref<Node>& node)
{
    return std::ranges::find(path, node) != path.end();
}

} // namespace

Stage::Stage(Scheduler& scheduler, QSize size) : _scheduler(scheduler), _size(size)
{
    _isStage = true;
}

Stage::~Stage()
{
    // While the base destructors run, this object is no longer a Stage. With the flag off,
    // Node::stage() gives null instead of casting to it, and invalidate() finds nothing shown.
    _isStage = false;
}

void Stage::resize(QSize size)
{
    _size = size;
    markChanged();
    dispatch(RESIZE);
}

void Stage::turnTo(Orientation orientation)
{
    OrientationChange change{_orientation, orientation};
    dispatch(ORIENTATION_CHANGING, change);
    if (!change.prevented)
        _orientation = orientation;
}

void Stage::markChanged()
{
    if (!std::exchange(_needsPaint, true))
        dispatch(INVALIDATED);
}

void Stage::pointerDown(QPointF position)
{
    _pointer = position;
    const Path path = pathAt(position);
    _press = Press{{path.begin(), path.end()}, position, _scheduler.now()};
    // Focus is dropped before the press is sent, so a handler that takes the focus keeps it.
    if (!includes(path, _focus.lock()))
        setFocus(nullptr);
    bubble(TouchEvent::PRESS, path, {.position = position});
}

void Stage::pointerMove(QPointF position)
{
    _pointer = position;
    bubble(TouchEvent::MOVE, pathAt(position), {.position = position});
}

void Stage::pointerUp(QPointF position)
{
    _pointer = position;
    const auto press = std::exchange(_press, std::nullopt);
    if (!press)
        return;

    Path pressed;
    for (const auto& weak : press->path) {
        if (auto node = weak.lock())
            pressed.push_back(std::move(node));
    }
    // A button may swap its artwork when pressed, so a gesture goes to what is still there of the pressed nodes.
    const bool dragged = QLineF(press->position, position).length() > dragShare * _size.width();
    // On a stage 960 wide, a drag has to exceed 80. It belongs to where it began, a tap to where
    // it ended; of those nodes, just the ones also pressed take part.
    Path gesture = pathAt(dragged ? press->position : position);
    std::erase_if(gesture, [&pressed](const auto& node) { return !includes(pressed, node); });

    Path released = pathAt(position);
    std::erase_if(released, [&pressed](const auto& node) { return includes(pressed, node); });
    // Nodes newly under the pointer come first, then the pressed ones, so each hears the release
    // once, even if the pointer has left it.
    released.insert(released.end(), pressed.begin(), pressed.end());
    bubble(TouchEvent::RELEASE, released, {.position = position});

    if (!dragged)
        bubble(TouchEvent::TAP, gesture, {.position = position});
    else if (_scheduler.now() - press->time <= slowestSwipe)
        bubble(TouchEvent::SWIPE, gesture,
               {.position = position, .direction = directionOf(position - press->position)});
}

void Stage::swipe(QPointF position, SwipeDirection direction)
{
    bubble(TouchEvent::SWIPE, pathAt(position), {.position = position, .direction = direction});
}

Node* Stage::focus() const
{
    const auto node = _focus.lock();
    // A hidden node keeps its place in `_focus` and has the focus again once it is shown.
    return node && node->isShown() ? node.get() : nullptr;
}

void Stage::setFocus(Node* node)
{
    const auto before = _focus.lock();
    if (before.get() == node)
        return;
    _focus = node ? node->weak_from_this() : std::weak_ptr<Node>();
    if (before)
        before->dispatch(FOCUS_OUT);
    // The FOCUS_OUT handler may have moved the focus or destroyed the node, so `_focus` is read
    // again before FOCUS_IN is sent.
    if (const auto after = _focus.lock(); after && after.get() == node)
        after->dispatch(FOCUS_IN);
}

Stage::Path Stage::pathAt(QPointF position)
{
    Path path;
    // The stage is left out because bubble() adds it at the end; an empty path makes it the
    // target.
    for (Node* node = hitTest(position); node && node != this; node = node->parent())
        path.push_back(node->shared_from_this());
    return path;
}

void Stage::bubble(const EventType<TouchEvent>& type, const Path& path, TouchEvent touch)
{
    touch.target = path.empty() ? this : path.front().get();
    for (const auto& node : path)
        node->dispatch(type, touch);
    dispatch(type, touch);
}

} // namespace zepta

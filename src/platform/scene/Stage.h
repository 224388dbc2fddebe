#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/TouchEvent.h"

namespace zepta {

enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

/// A turn of the device that is about to happen, unless a listener prevents it.
struct OrientationChange {
    Orientation before;
    Orientation after;
    bool prevented = false;
};

/// The root of the display tree. It turns pointer input into touches and says when the picture has changed.
class Stage : public Container {
public:
    /// Something visible changed. Sent once, until `markPainted`.
    static constexpr EventType<> INVALIDATED{"invalidated"};
    static constexpr EventType<> RESIZE{"resize"};
    static constexpr EventType<OrientationChange&> ORIENTATION_CHANGING{"orientationChanging"};
    /// Sent by the node that gains or loses the focus.
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};

    Stage(Scheduler& scheduler, QSize size);
    ~Stage() override;

    Scheduler& scheduler() const { return _scheduler; }
    QSize size() const { return _size; }
    void resize(QSize size);
    Orientation orientation() const { return _orientation; }
    /// The device was turned; the stage follows unless a listener prevents it.
    void turnTo(Orientation orientation);

    bool needsPaint() const { return _needsPaint; }
    void markPainted() { _needsPaint = false; }

    // Input, in stage coordinates. A drag that is quick and long enough ends as a swipe, not as a tap.
    void pointerDown(QPointF position);
    void pointerMove(QPointF position);
    void pointerUp(QPointF position);
    /// A swipe without a drag, such as an arrow key, on whatever lies at `position`.
    void swipe(QPointF position, SwipeDirection direction);
    QPointF pointerPosition() const { return _pointer; }

    /// The node that takes typed text. A press elsewhere takes the focus away, and a node that is not shown has none.
    Node* focus() const;
    void setFocus(Node* node);

private:
    friend class Node;

    using Path = std::vector<Ref<Node>>;

    struct Press {
        std::vector<std::weak_ptr<Node>> path;
        QPointF position;
        Scheduler::Time time;
    };

    bool covers(QPointF /*point*/) const override { return true; }
    void markChanged();
    /// The node at `position` and its ancestors, short of the stage.
    Path pathAt(QPointF position);
    void bubble(const EventType<TouchEvent>& type, const Path& path, TouchEvent touch);

    Scheduler& _scheduler;
    QSize _size;
    Orientation _orientation = Orientation::upright;
    bool _needsPaint = true;
    QPointF _pointer;
    std::optional<Press> _press;
    std::weak_ptr<Node> _focus;
};

} // namespace zepta

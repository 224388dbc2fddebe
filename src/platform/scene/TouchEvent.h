#pragma once

#include "platform/scene/EventSource.h"

#include <QPointF>

namespace zepta {

class Node;

/// The way the finger moved.
enum class SwipeDirection { left, right, up, down };

/// A touch. It is sent by the node under the finger and then by each of its ancestors, up to the stage.
struct TouchEvent {
    static constexpr EventType<TouchEvent> PRESS{"press"};
    static constexpr EventType<TouchEvent> MOVE{"move"};
    /// The finger was lifted over this node, or after a press on it. The stage hears every release.
    static constexpr EventType<TouchEvent> RELEASE{"release"};
    /// Press and release on the same node, without a swipe.
    static constexpr EventType<TouchEvent> TAP{"tap"};
    /// A quick drag that began on this node.
    static constexpr EventType<TouchEvent> SWIPE{"swipe"};

    Node* target = nullptr;
    QPointF position;                                ///< on the stage
    SwipeDirection direction = SwipeDirection::left; ///< of a swipe
};

} // namespace zepta

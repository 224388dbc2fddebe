#pragma once

#include "platform/scene/Node.h"

namespace zepta {

struct ContentDisplayAnimatorEvent {
    static constexpr EventType<> CONTENT_ADDED{"CONTENT_ADDED"};
    static constexpr EventType<> CONTENT_REMOVED{"CONTENT_REMOVED"};
};

/// Fades a list of nodes in or out, one after another, and reports when the last is done.
class ContentDisplayAnimator : public EventSource {
public:
    using List = std::vector<Ref<Node>>;

    explicit ContentDisplayAnimator(Scheduler& scheduler) : _scheduler(scheduler) {}

    void initDisplay(List list);
    void initRemove(List list);

private:
    void fadeFrom(std::size_t index, double alpha, const EventType<>& done);

    Scheduler& _scheduler;
    List _list;
    Handle _fade;
};

} // namespace zepta

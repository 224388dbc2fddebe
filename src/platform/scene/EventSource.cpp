#include "platform/scene/EventSource.h"

namespace zepta {

struct EventSource::Slot {
    const void* type; ///< null once the listener or the sender has gone
    std::function<void(const void*)> call;
};

EventSource::~EventSource()
{
    for (const auto& weak : _slots) {
        if (const auto slot = weak.lock())
            slot->type = nullptr;
    }
}

Handle EventSource::addListener(const void* type, std::function<void(const void*)> call)
{
    std::erase_if(_slots, [](const auto& weak) { return weak.expired(); });
    auto slot = std::make_shared<Slot>(Slot{type, std::move(call)});
    _slots.push_back(slot);
    return Handle::onCancel([slot] { slot->type = nullptr; });
}

void EventSource::send(const void* type, const void* payload)
{
    // Works on a copy and never touches `this` again, which a listener may destroy.
    for (const auto& weak : std::vector(_slots)) {
        if (const auto slot = weak.lock(); slot && slot->type == type)
            slot->call(payload);
    }
}

} // namespace zepta

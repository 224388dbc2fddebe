#pragma once

#include "platform/time/Handle.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zepta {

/// A kind of event and the type of its payload. Declare each once, as a `static constexpr` or `inline constexpr`
/// constant: its address is its identity. `EventType<>` carries nothing; `EventType<Button&>` passes a reference,
/// and then `Button` may be incomplete where the type is declared.
template <class... Payload>
struct EventType {
    static_assert(sizeof...(Payload) <= 1, "an event has one payload at most");

    constexpr EventType(const char* pName) : name(pName) {}
    EventType(const EventType&) = delete;

    std::string_view name;
};

/// Sends typed events to its listeners, in the order in which they were added. A listener may add or remove listeners
/// and may destroy the sender; it may also leave the payload out of its parameters.
class EventSource {
public:
    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    virtual ~EventSource();

    /// Listens until the handle is dropped.
    template <class... Payload, class Listener>
    Handle listen(const EventType<Payload...>& type, Listener listener)
    {
        return addListener(&type, [listener = std::move(listener)]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::invocable<Listener&, const Payload&...>)
                listener(unpack<Payload>(payload)...);
            else
                listener();
        });
    }

    /// Listens for the rest of the sender's life: for its owner, who cannot go first.
    template <class... Payload, class Listener>
    void on(const EventType<Payload...>& type, Listener listener)
    {
        _lifelong += listen(type, std::move(listener));
    }

    /// For the rest of the sender's life, has `target` send every event of this type again as its own.
    template <class... Payload>
    void relay(const EventType<Payload...>& type, EventSource& target)
    {
        on(type, [&type, &target](const Payload&... payload) { target.dispatch(type, payload...); });
    }

    void dispatch(const EventType<>& type) { send(&type, nullptr); }

    template <class Payload>
    void dispatch(const EventType<Payload>& type, const std::type_identity_t<Payload>& payload)
    {
        send(&type, std::addressof(payload));
    }

private:
    struct Slot;

    template <class Payload>
    static const Payload& unpack(const void* payload)
    {
        // Only a payload that was sent as a mutable reference comes out as one.
        return *static_cast<std::remove_reference_t<Payload>*>(const_cast<void*>(payload));
    }

    Handle addListener(const void* type, std::function<void(const void*)> call);
    void send(const void* type, const void* payload);

    std::vector<std::weak_ptr<Slot>> _slots;
    Handles _lifelong;
};

} // namespace zepta

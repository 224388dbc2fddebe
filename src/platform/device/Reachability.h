/// Knows whether the device has a network.
#pragma once

#include "platform/scene/EventSource.h"

namespace zepta {

class Reachability : public EventSource {
public:
    static constexpr EventType<> NETWORK_CHANGE{"NETWORK_CHANGE"};

    virtual bool isReachable() const = 0;
};

} // namespace zepta

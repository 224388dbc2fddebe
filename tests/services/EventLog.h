/// Notes the names of the events that a service sends.
#pragma once

#include "platform/scene/EventSource.h"

#include <string_view>
#include <utility>
#include <vector>

namespace zepta {

class EventLog {
public:
    explicit EventLog(EventSource& source, const auto&... types)
    {
        ((_listeners += source.listen(types, [this, name = types.name] { _names.push_back(name); })), ...);
    }

    /// The names since the last call.
    std::vector<std::string_view> take() { return std::exchange(_names, {}); }

private:
    std::vector<std::string_view> _names;
    Handles _listeners;
};

} // namespace zepta

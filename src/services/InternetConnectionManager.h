/// Finds out whether the product site itself answers, and again whenever the network changes.
#pragma once

#include "platform/scene/EventSource.h"

namespace zepta {

class Http;
class Reachability;

/// Sends ON_ZEPTA_ONLINE_STATUS_RECIEVED, whose listener may drop the manager.
class InternetConnectionManager : public EventSource {
public:
    InternetConnectionManager(Http& http, Reachability& network) : _http(http), _network(network) {}

    void init();
    /// No event follows.
    void destroy();

    bool isOnline = false;

private:
    void startMonitor();

    Http& _http;
    Reachability& _network;
    Handle _networkChange;
    Handle _monitor;
};

} // namespace zepta

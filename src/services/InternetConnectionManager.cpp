/*
 * Checks the connection once at init and again after a network change, and keeps the latest answer
 * in isOnline.
 */
#include "services/InternetConnectionManager.h"

#include "events/ApplicationEvent.h"
#include "platform/device/Http.h"
#include "platform/device/Reachability.h"
#include "settings/Config.h"

namespace zepta {

void InternetConnectionManager::init()
{
    _networkChange = _network.listen(Reachability::NETWORK_CHANGE, [this] { startMonitor(); });
    startMonitor();
}

void InternetConnectionManager::destroy()
{
    _networkChange.cancel();
    _monitor.cancel();
}

void InternetConnectionManager::startMonitor()
{
    _monitor = _http.monitor(Config::CONNECTION_TEST_URL, [this](bool available) {
        // Set before the event, because a listener may drop the manager and its members are then
        // gone.
        isOnline = available;
        dispatch(ApplicationEvent::ON_ZEPTA_ONLINE_STATUS_RECIEVED, available);
    });
}

} // namespace zepta

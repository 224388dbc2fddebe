/*
 * Chooses the service call by the record's type and passes on the fields that belong to it.
 * Nothing is sent in a debug build or where analytics is unsupported.
 */
#include "services/GoogleAnalyticsManager.h"

#include "platform/device/Analytics.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void GoogleAnalyticsManager::track(const GoogleAnalyticsTrackerObject& record)
{
    if (!_analytics.isSupported() || Config::DEBUG)
        return;

    switch (record.type) {
        using enum GoogleAnalyticsTrackerObject::Type;
    case view:
        _analytics.trackView(record.view);
        break;
    case event:
        _analytics.trackEvent(record.event, record.object, record.label.isEmpty() ? "no label" : record.label);
        break;
    case exception:
        // Reported as not fatal, with the device type added to the message.
        _analytics.trackException(record.message + " on " + _appVO.deviceType, /*fatal=*/false);
        break;
    case social:
        _analytics.trackSocial(record.network, record.interaction, record.url);
        break;
    case none:
        break;
    }
}

} // namespace zepta

/// Turns the app's analytics records into calls of the analytics service.
#pragma once

#include "events/GoogleAnalyticsTrackerObject.h"

namespace zepta {

class Analytics;
class ApplicationVO;

class GoogleAnalyticsManager {
public:
    GoogleAnalyticsManager(const ApplicationVO& appVO, Analytics& analytics) : _appVO(appVO), _analytics(analytics) {}

    void track(const GoogleAnalyticsTrackerObject& record);

private:
    const ApplicationVO& _appVO;
    Analytics& _analytics;
};

} // namespace zepta

/// Carries an analytics record up to the main class.
#pragma once

#include "events/GoogleAnalyticsTrackerObject.h"
#include "platform/scene/EventSource.h"

namespace zepta {

struct GoogleAnalyticsTrackEvent {
    static constexpr EventType<GoogleAnalyticsTrackerObject> TRACK_GOOGLE_ANALYTICS_EVENT{
        "TRACK_GOOGLE_ANALYTICS_EVENT"};
};

} // namespace zepta

/// Turns every result of the social-sharing service into an ON_OUTREACH_EVENT, and notes the Facebook profile name.
#pragma once

#include "platform/scene/EventSource.h"

namespace zepta {

class ApplicationVO;
class SocialSharing;
struct SocialResult;

class OutreachController : public EventSource {
public:
    /// Starts Facebook, where it is supported.
    OutreachController(SocialSharing& social, ApplicationVO& appVO);

private:
    void onResult(const SocialResult& result);
    void followUpAnswer(const SocialResult& answer);

    SocialSharing& _social;
    ApplicationVO& _appVO;
    Handle _results;
};

} // namespace zepta

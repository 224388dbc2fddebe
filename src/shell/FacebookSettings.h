#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class SettingsTriggerButton;
class SocialSharing;
struct SocialResult;

/// A row for the settings panel that logs in to Facebook and out again.
///
/// Sends SHOW_SETTINGS_OVERLAY when it asks the service, and HIDE_SETTINGS_OVERLAY when that has answered.
class FacebookSettings : public Component {
public:
    FacebookSettings(const ApplicationVO& appVO, SocialSharing& social);

private:
    void toggleLogin();
    void onResult(const SocialResult& result);

    SocialSharing& _social;
    Ref<SettingsTriggerButton> _button;
    Handle _results;
};

} // namespace zepta

/*
 * Turns a tap into a login or a logout, whichever the service's present state calls for. The
 * answer comes back through the listener, which takes the overlay down and sets the button.
 * Results of other kinds are passed over.
 */
#include "shell/FacebookSettings.h"

#include "display/SettingsTriggerButton.h"
#include "events/ApplicationEvent.h"
#include "platform/device/SocialSharing.h"
#include "settings/Config.h"

namespace zepta {

FacebookSettings::FacebookSettings(const ApplicationVO& appVO, SocialSharing& social)
    : _social(social), _button(add<SettingsTriggerButton>("FACEBOOK", "facebook", appVO)),
      _results(social.listen(SocialSharing::RESULT, [this](const SocialResult& result) { onResult(result); }))
{
    _button->setActive(social.isFacebookAuthenticated());
    _button->on(TouchEvent::TAP, [this] { toggleLogin(); });
}

void FacebookSettings::toggleLogin()
{
    // Sent before the request, so that an answer given at once still finds the overlay to hide.
    dispatch(ApplicationEvent::SHOW_SETTINGS_OVERLAY);
    if (_social.isFacebookAuthenticated())
        _social.logoutOfFacebook();
    else
        _social.loginToFacebook(Config::FACEBOOK_APP_PERMISSIONS);
}

void FacebookSettings::onResult(const SocialResult& result)
{
    using enum SocialResult::Kind;
    switch (result.kind) {
    case facebookLoggedIn:
    case facebookLoggedOut:
    case facebookLoginCanceled:
    case facebookLoginFailed:
        dispatch(ApplicationEvent::HIDE_SETTINGS_OVERLAY);
        // A cancelled or failed login leaves the button off, just as a logout does.
        _button->setActive(result.kind == facebookLoggedIn);
        break;
    default:
        break;
    }
}

} // namespace zepta

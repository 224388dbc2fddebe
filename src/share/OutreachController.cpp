/*
 * Listens to the social-sharing service and passes each result on under its outreach id, with its
 * message and graph path. Two chains hang on this: a Facebook login asks for the user's profile,
 * whose answer supplies the name, and the answer to a posted photo yields a second event that
 * reports the success.
 */
#include "share/OutreachController.h"

#include "events/ApplicationEvent.h"
#include "events/OutreachResult.h"
#include "platform/data/Json.h"
#include "platform/device/SocialSharing.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

using enum OutreachResult::Id;
using enum SocialResult::Kind;

const QString OWN_PROFILE = "me";

// Text that is not JSON becomes a null value, in which no "post_id" can be found.
bool holdsPostId(const SocialResult& result)
{
    const QJsonValue answer = json::parse(result.json).value_or(QJsonValue());
    return json::isSet(answer["post_id"]);
}

// There is no default branch, so a compiler that checks enum switches can point out a kind without
// an id. Reaching the end is undefined behaviour.
OutreachResult::Id idOf(const SocialResult& result)
{
    // clang-format off
    switch (result.kind) {
    case facebookDialogCanceled:  return FB_DIALOG_CANCELED;
    case facebookDialogFailed:    return FB_DIALOG_FAILED;
    // A dialog can finish without a post, so success is reported only when the answer names one.
    case facebookDialogFinished:  return holdsPostId(result) ? FB_POST_PHOTO_SUCCESS : FB_DIALOG_FINISHED;
    case facebookLoggedIn:        return FB_LOGGED_IN;
    case facebookLoggedOut:       return FB_LOGGED_OUT;
    case facebookLoginCanceled:   return FB_LOGIN_CANCELED;
    case facebookLoginFailed:     return FB_LOGIN_FAILED;
    case facebookRequestFailed:   return FB_REQUEST_FAILED;
    case facebookRequestAnswered: return FB_REQUEST_RESPONSE;
    case tweetCanceled:           return TW_DIALOG_CANCELED;
    case tweetFailed:             return TW_DIALOG_FAILED;
    case tweetFinished:           return TW_DIALOG_FINISHED;
    case mailCanceled:            return MAIL_CANCELED;
    case mailFailed:              return MAIL_FAILED;
    case mailSaved:               return MAIL_SAVED;
    case mailSent:                return MAIL_SENT;
    case sheetShared:             return SHARE_FINISHED;
    case sheetCanceled:           return SHARE_CANCELED;
    }
    // clang-format on
    Q_UNREACHABLE();
}

} // namespace

// Listening starts in the initialiser list, ahead of initFacebook, so results that come during the
// start are received. _results is declared after the two references, which are thus set before
// onResult can run.
OutreachController::OutreachController(SocialSharing& social, ApplicationVO& appVO)
    : _social(social), _appVO(appVO),
      _results(social.listen(SocialSharing::RESULT, [this](const SocialResult& result) { onResult(result); }))
{
    if (social.isFacebookSupported())
        social.initFacebook(Config::FACEBOOK_APP_ID);
}

void OutreachController::onResult(const SocialResult& result)
{
    if (result.kind == facebookLoggedIn)
        _social.sendFacebookRequest({OWN_PROFILE});
    dispatch(ApplicationEvent::ON_OUTREACH_EVENT, {idOf(result), result.message, result.graphPath});
    // Runs after the general event, so fbName is not yet updated when listeners are told of the
    // profile's answer.
    if (result.kind == facebookRequestAnswered)
        followUpAnswer(result);
}

void OutreachController::followUpAnswer(const SocialResult& answer)
{
    if (!answer.people)
        return;
    if (answer.graphPath == OWN_PROFILE)
        _appVO.fbName = answer.people->value(0);
    else if ((answer.graphPath == "me/photos" || answer.graphPath == "v2.1/me/photos") && holdsPostId(answer))
        dispatch(ApplicationEvent::ON_OUTREACH_EVENT, {FB_POST_PHOTO_SUCCESS});
}

} // namespace zepta

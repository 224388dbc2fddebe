/*
 * Carries one share from the button click to its result. A click stores the network in
 * _currentNetwork and locks the app; Facebook asks first, then a short delay leads to
 * sharePhoto(), which posts links to the online picture or builds an attachment for the other
 * networks. The purchase section skips the question and the delay, since its picture is at hand.
 * Later steps run from callbacks and read _currentNetwork again, while _nextStep holds the step
 * being waited for. Results come back through onOutreachEvent(), and a Facebook post held up by
 * the login is resumed by onFacebookRequestRespond().
 */
#include "controller/ShareFlow.h"

#include "capture/DeviceGalleryContent.h"
#include "controller/FinalZEPTA.h"
#include "controller/MainController.h"
#include "controller/SubmissionFlow.h"
#include "display/MainMenue.h"
#include "display/ProgressBar.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "events/OutreachResult.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/Http.h"
#include "platform/device/Instagram.h"
#include "platform/device/Pinterest.h"
#include "platform/device/SocialSharing.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "platform/time/Random.h"
#include "share/NewsfeedContent.h"
#include "share/ShareContent.h"
#include "share/ShareMenue.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr int SHARE_BUTTON = 2;
constexpr Seconds ATTACHMENT_DELAY = 250ms;

// Flattens transparent areas onto white at the picture's own size. Without a picture the result is
// a null image, which attach() turns into the share error.
QImage onWhite(const Ref<Bitmap>& picture)
{
    return picture ? rasterize(*picture, picture->image().size(), {.ground = opaqueWhite}) : QImage();
}

} // namespace

// Members are initialised in their declared order, so _outreach can be built from _social and
// _appVO, which stand before it in the class.
ShareFlow::ShareFlow(FinalZEPTA& app)
    : _app(app), _appVO(app.appVO()), _social(app.device().social), _dialogs(app.device().dialogs),
      _outreach(_social, _appVO)
{
    _social.logoutOfFacebook();
    app.device().pinterest.init(Config::PINTEREST_CLIENT_ID);

    app.trackGoogleAnalytics(_outreach);
    _outreach.on(ApplicationEvent::ON_OUTREACH_EVENT,
                 [this](const OutreachResult& result) { onOutreachEvent(result); });

    MainController& controller = app.controller();
    // The share menu and the share section report their buttons through the same handler, so a
    // network behaves alike in both.
    const auto onClick = [this](const Component& button) { onShareMenueClick(shareTargetOf(button.id).value()); };
    _listeners += app.shareMenue().listen(ApplicationEvent::ON_MENUE_BUTTON_CLICK, onClick);
    _listeners += controller.shareContent->listen(ApplicationEvent::ON_SHAREMENUE_CLICKED, onClick);
    _listeners +=
        controller.devicegalleryContent->listen(ApplicationEvent::OPEN_SHAREMENU, [this] { callShowShareMenue(); });
    _listeners += controller.newsfeedContent->listen(ApplicationEvent::OPEN_SHAREMENU, [this] { openNewsfeedShare(); });
    _listeners += controller.newsfeedContent->listen(ApplicationEvent::ON_NEWSFEED_IMAGE_LOADED,
                                                     [this] { openNewsfeedImageLoaded(); });
    // Hiding the overlay also drops a post that waits for the login. A later Facebook response
    // then finds the flag cleared and posts nothing.
    _listeners += controller.listen(ApplicationEvent::HIDE_OVERLAY, [this] {
        _facebookPostWaiting = false;
        _app.hideOverlay();
    });
    _listeners += controller.listen(ApplicationEvent::ON_FB_REQUEST_RESPONSE, [this] { onFacebookRequestRespond(); });
    // Clears everything that could continue the share later: the pending step, the wait for a
    // picture and the wait for the login.
    _listeners += controller.listen(ApplicationEvent::DISABLE_MENUE, [this] {
        _nextStep.cancel();
        _waitsForPicture = false;
        _facebookPostWaiting = false;
    });
}

void ShareFlow::openNewsfeedShare()
{
    MainMenue& bar = _app.mainMenue();
    bar.create(BarType::newsfeed_share);
    bar.enableByIndex({SHARE_BUTTON});
    bar.selectByIndex({SHARE_BUTTON});
    _app.shareMenue().checkImageSizeForShop();
    _app.showShareMenue();
}

void ShareFlow::callShowShareMenue()
{
    _app.showShareMenue();
    if (_app.isIn(Section::devicegallery))
        _app.mainMenue().selectByIndex({SHARE_BUTTON});
}

// The order of the cases matters. The contest and the shop come first because they post nothing,
// and the purchase section comes before Facebook, so a purchase is shared without the question and
// without the delay. The network is stored before any branch because the later callbacks get no
// target of their own.
void ShareFlow::onShareMenueClick(ShareTarget target)
{
    _currentNetwork = target;
    _app.lock();
    if (target == ShareTarget::zepta)
        _app.submissionFlow().showContestPrompt();
    else if (target == ShareTarget::shop)
        openShop();
    else if (_app.isIn(Section::sharepurchase))
        onCreateAttachmentImage(_appVO.currentProductBitmapData);
    else if (target == ShareTarget::facebook)
        askBeforeFacebook();
    else
        delaySharePhoto();
}

// The question follows the same test as postLinkToFacebook(): a gallery image is announced as a
// wall post, the user's own picture as an album upload. Declining takes the overlay away and goes
// no further.
void ShareFlow::askBeforeFacebook()
{
    const QString& question =
        sharesGalleryImage() ? Config::ND_FACEBOOKPOST_MESSAGE_WALL : Config::ND_FACEBOOKPOST_MESSAGE_ALBUM;
    _nextStep = _dialogs.ask(Config::ND_FACEBOOKPOST_TITLE, question, Config::ND_FACEBOOKPOST_BUTTON_PROCEED,
                             Config::ND_FACEBOOKPOST_BUTTON_CANCEL, [this](bool yes) {
                                 if (yes)
                                     delaySharePhoto();
                                 else
                                     _app.hideOverlay();
                             });
}

// The exchange clears the flag even when the section is not the newsfeed, so a second call returns
// false. Two kinds of wait end here: cancelling _nextStep stops the download begun by
// createAttachmentImage(), and giving up the newsfeed image ends the load begun by openShop().
bool ShareFlow::leaveWaitForPicture()
{
    if (!std::exchange(_waitsForPicture, false) || !_app.isIn(Section::newsfeed))
        return false;
    _nextStep.cancel();
    _app.controller().newsfeedContent->giveUpCurrentNewsfeedImage();
    _app.hideOverlay();
    _app.unlock();
    return true;
}

// Outside the newsfeed the shop opens at once. In the newsfeed the picture has to be loaded first,
// and openNewsfeedImageLoaded() then makes the change of section.
void ShareFlow::openShop()
{
    if (!_app.isIn(Section::newsfeed))
        return _app.changeSection(Section::shop);
    _waitsForPicture = true;
    _app.controller().newsfeedContent->loadCurrentNewsfeedImage();
    _app.showOverlay();
}

void ShareFlow::openNewsfeedImageLoaded()
{
    _waitsForPicture = false;
    _app.hideOverlay();
    _app.changeSection(Section::shop);
}

// The overlay goes up before the delay, so it covers the wait as well as the share itself. Keeping
// the timer in _nextStep lets a change of section cancel it.
void ShareFlow::delaySharePhoto()
{
    _app.showOverlay();
    _nextStep = _app.scheduler().after(Config::DEFAULT_TWEEN_DURATION, [this] { sharePhoto(); });
}

// Facebook and Pinterest work with the addresses of the online picture, so they branch off before
// any image is prepared. For Twitter, mail and the share sheet the service is checked first, which
// spares a download that could not be used. With no mail set up, for example, email ends in the
// notice, while instagram goes straight on to the attachment.
void ShareFlow::sharePhoto()
{
    using enum ShareTarget;
    if (_currentNetwork == facebook)
        postLinkToFacebook();
    else if (_currentNetwork == pinterest)
        pin();
    else if (_currentNetwork == twitter && !_social.isTweetSheetAvailable())
        twitterUnAvailableNotification();
    else if ((_currentNetwork == email && !_social.isMailAvailable()) ||
             (_currentNetwork == share && !_social.isShareSheetAvailable()))
        serviceUnAvailableNotification();
    else
        createAttachmentImage();
}

bool ShareFlow::requireFacebookLogin()
{
    if (_social.isFacebookAuthenticated())
        return true;
    // The flag is set before the login starts, so that the response finds it and
    // onFacebookRequestRespond() repeats the post. The caller must stop when this returns false.
    _facebookPostWaiting = true;
    _social.loginToFacebook(Config::FACEBOOK_APP_PERMISSIONS);
    return false;
}

// After a login this runs again from the start, so the quote is picked anew. A gallery image
// becomes a feed dialog that links to its page; any other picture is posted to the user's photos
// by its address, with the page's address at the end of the name.
void ShareFlow::postLinkToFacebook()
{
    if (!requireFacebookLogin())
        return;
    const Config::Quote row = _app.random().pick(Config::ZEPTA_QUOTES);
    const QString name = row.quote + ' ' + row.hashtag + Config::ZEPTA_HASH + _appVO.drupalFileURL;
    if (sharesGalleryImage())
        _social.showFacebookFeedDialog({.name = name,
                                        .caption = Config::FACEBOOK_POST_PHOTO_CAPTION,
                                        .description = Config::FACEBOOK_POST_PHOTO_DESCRIPTION,
                                        .link = _appVO.drupalFileURL,
                                        .picture = _appVO.drupalImageFileURL});
    else
        _social.sendFacebookRequest(
            {"me/photos", "POST", {{"name", name}, {"url", _appVO.drupalImageFileURL}}, "publish_actions"});
}

void ShareFlow::pin()
{
    Pinterest& pinterest = _app.device().pinterest;
    // The pin is tried only if canPin() agrees, and either refusal leads to the same notice. The
    // overlay is hidden in both cases, without waiting for the notice to be answered.
    if (!pinterest.canPin() ||
        !pinterest.createPin(_appVO.drupalImageFileURL, _appVO.drupalFileURL, Config::ZEPTA_HASH))
        serviceUnAvailableNotification();
    _app.hideOverlay();
}

// In the newsfeed the picture is fetched from the site, and the flag lets leaveWaitForPicture()
// break that off. Elsewhere the section's current image is used directly. A failed download, or a
// section without an image source, passes a null image on, so attach() is the one place that
// reports it.
void ShareFlow::createAttachmentImage()
{
    if (_app.isIn(Section::newsfeed)) {
        _waitsForPicture = true;
        _nextStep = _app.device().http.getFile(_appVO.drupalImageFileURL, [this](const HttpReply& reply) {
            _waitsForPicture = false;
            attach(reply.ok ? decodeImage(reply.body).image : QImage());
        });
        return;
    }
    const ImageSource* source = _app.controller().imageSource();
    attach(source ? onWhite(source->getCurrentImage()) : QImage());
}

void ShareFlow::attach(const QImage& image)
{
    if (image.isNull()) {
        _app.hideOverlay();
        _app.showError(ErrorCode::share_error);
        return;
    }
    // The image is captured by value because the caller's reference does not outlive the delay.
    _nextStep = _app.scheduler().after(ATTACHMENT_DELAY, [this, image] { onCreateAttachmentImage(image); });
}

void ShareFlow::onCreateAttachmentImage(const QImage& image)
{
    // A purchase comes here without passing delaySharePhoto(), so the overlay has to be raised
    // now.
    if (_app.isIn(Section::sharepurchase))
        _app.showOverlay();

    switch (_currentNetwork) {
    case ShareTarget::twitter:
        _social.showTweetSheet(attachmentText(), image);
        break;
    case ShareTarget::facebook:
        // Facebook is handled here for purchases; in other sections sharePhoto() sends it to
        // postLinkToFacebook(). The flag makes onOutreachEvent() read the next result as the
        // outcome of this photo. Without a login it stays false, and the photo is posted when the
        // login is answered.
        _facebookPhotoRunning = requireFacebookLogin();
        if (_facebookPhotoRunning)
            _social.postFacebookPhoto(attachmentText(), image);
        break;
    case ShareTarget::email:
        _social.showMailComposer(Config::ZEPTA_SUBJECT, attachmentText(), image);
        break;
    case ShareTarget::share:
        _social.showShareSheet(Config::ZEPTA_SUBJECT, attachmentText(), image);
        break;
    case ShareTarget::instagram:
        _app.device().instagram.share(image, attachmentText());
        _app.hideOverlay();
        break;
    default: // Pinterest takes no picture that is not online.
        serviceUnAvailableNotification();
    }
    _app.progress().hide();
    // Releases the lock taken in onShareMenueClick().
    _app.unlock();
}

// A purchase gets a fixed text whatever the network. Otherwise Twitter gets a fixed text with the
// page's address, and the other networks get a random quote with its hashtags, to which mail alone
// adds the address.
QString ShareFlow::attachmentText() const
{
    if (_app.isIn(Section::sharepurchase))
        return Config::SHARE_TEXT_TWITTER_PURCHASE + Config::ZEPTA_HASH;
    if (_currentNetwork == ShareTarget::twitter)
        return Config::SHARE_TEXT_TWITTER + _appVO.drupalFileURL;
    const Config::Quote row = _app.random().pick(Config::ZEPTA_QUOTES);
    const QString text = row.quote + row.hashtag + Config::ZEPTA_HASH;
    return _currentNetwork == ShareTarget::email ? text + _appVO.drupalFileURL : text;
}

void ShareFlow::onOutreachEvent(const OutreachResult& result)
{
    using enum OutreachResult::Id;
    // The exchange uses the flag up, so one photo is reported once. While a photo is running, any
    // result other than FB_REQUEST_RESPONSE counts as its failure. Without one, mail results and a
    // failed tweet dialog are reported, and of these MAIL_SENT is the success.
    if (std::exchange(_facebookPhotoRunning, false))
        reportOutcome(result.id == FB_REQUEST_RESPONSE);
    else if (result.id == MAIL_SENT || result.id == MAIL_FAILED || result.id == TW_DIALOG_FAILED)
        reportOutcome(result.id == MAIL_SENT);

    if (result.id == FB_REQUEST_FAILED)
        _dialogs.inform(Config::ND_FB_POST_PHOTO_ERROR_TITLE, Config::ND_FB_POST_PHOTO_ERROR_MESSAGE,
                        Config::ND_FB_POST_PHOTO_ERROR_PROCEED);
    else if (result.id == FB_POST_PHOTO_SUCCESS)
        _dialogs.inform(Config::ND_FB_POST_PHOTO_SUCCESS_TITLE, Config::ND_FB_POST_PHOTO_SUCCESS_MESSAGE,
                        Config::ND_FB_POST_PHOTO_SUCCESS_PROCEED);
    else if (result.id == FB_LOGGED_IN && inviteFriends)
        inviteFacebookFriends();

    // The navigation tells which results end the share, and with it a post that waits for the login.
    _app.controller().onOutreachEvent(result);

    _outreach.dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
                       GoogleAnalyticsTrackerObject::forSocial(result.network(), result.name(), _appVO.currentFileURL));
    _app.unlock();
}

// With no post waiting, the response merely hides the overlay. Otherwise the network is set back
// to Facebook, since another button may have changed it, and the post is repeated: with the
// product's snapshot in the purchase section, through sharePhoto() elsewhere.
void ShareFlow::onFacebookRequestRespond()
{
    if (!std::exchange(_facebookPostWaiting, false))
        return _app.hideOverlay();
    _currentNetwork = ShareTarget::facebook;
    if (_app.isIn(Section::sharepurchase))
        onCreateAttachmentImage(_appVO.currentProductBitmapData);
    else
        sharePhoto();
}

void ShareFlow::inviteFacebookFriends()
{
    // Cleared first, so that the next login does not open the invitation again.
    inviteFriends = false;
    _social.showFacebookInviteDialog(Config::INVITE_FRIENDS_TITLE, Config::INVITE_FRIENDS_TEXT);
}

void ShareFlow::reportOutcome(bool succeeded)
{
    if (succeeded)
        _dialogs.inform(Config::SHARE_SUCCESS_TITLE, Config::SHARE_SUCCESS_MESSAGE, Config::SHARE_SUCCESS_PROCEED);
    else
        _dialogs.inform(Config::SHARE_FAILED_TITLE, Config::SHARE_FAILED_MESSAGE, Config::SHARE_FAILED_PROCEED);
}

void ShareFlow::serviceUnAvailableNotification()
{
    notify(Config::ND_SERVICE_NOT_AVAILABLE_TITLE, Config::ND_SERVICE_NOT_AVAILABLE_MESSAGE,
           Config::ND_SERVICE_NOT_AVAILABLE_PROCEED);
}

void ShareFlow::twitterUnAvailableNotification()
{
    notify(Config::ND_TWITTER_NOT_AVAILABLE_TITLE, Config::ND_TWITTER_NOT_AVAILABLE_MESSAGE,
           Config::ND_TWITTER_NOT_AVAILABLE_PROCEED);
}

// Whichever button closes the notice, the overlay goes with it. The dialog is held in _nextStep,
// so it counts as the share's pending step.
void ShareFlow::notify(const QString& title, const QString& message, const QString& button)
{
    _nextStep = _dialogs.show({title, message, {button}}, [this](const QString&) { _app.hideOverlay(); });
}

bool ShareFlow::sharesGalleryImage() const
{
    return _app.isIn(Section::newsfeed) || _app.isIn(Section::usergallery);
}

} // namespace zepta

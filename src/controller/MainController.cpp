/*
 * Moves the app from one section to the next as a small state machine: close the menus, let the
 * old section leave, build the new one, show it. The steps are driven by the sections, which
 * report back through onSectionRemove(), onSectionLayout() and onSectionDisplay(). The phase tells
 * these callbacks whether they still count, and the upcoming section can be replaced until the new
 * one is laid out. Input is locked when a change is asked for and released once the section is
 * shown, or right after the layout for the very first section.
 */
#include "controller/MainController.h"

#include "capture/DeviceGalleryContent.h"
#include "controller/FinalZEPTA.h"
#include "controller/MenuFlow.h"
#include "display/MainMenue.h"
#include "effects/ResultContent.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "events/OutreachResult.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"
#include "share/NewsfeedContent.h"
#include "share/ShareContent.h"
#include "share/TumblrContent.h"
#include "share/UsergalleryContent.h"
#include "share/WebViewContent.h"
#include "shell/CameraContent.h"
#include "shell/CameraRemixContent.h"
#include "shell/CameraRollContent.h"
#include "shell/ErrorContent.h"
#include "shell/HomeContent.h"
#include "shell/IntroContent.h"
#include "shop/CheckoutContent.h"
#include "shop/SharePurchaseContent.h"
#include "shop/ShopContent.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

// At 326 dpi on a screen of 640 by 1136 the text reads "DPI: 326resX: 640 resY: 1136".
QString describeScreen(const DeviceFacts& facts)
{
    return QString("DPI: %1resX: %2 resY: %3")
        .arg(facts.dpi)
        .arg(facts.resolution.width())
        .arg(facts.resolution.height());
}

} // namespace

template <class Content>
void MainController::create(Section section, Ref<Content>& content)
{
    content = make<Content>(_commander, *this);
    // The map holds a plain pointer and the member the ownership, so a section member must not be
    // reassigned after this.
    _sections[section] = content.get();
    // Goes through the commander rather than straight to changeSection() here, so that the
    // progress view is hidden as well.
    content->on(ApplicationEvent::CHANGE_SECTION, [this](Section target) { _commander.changeSection(target); });
    _commander.trackGoogleAnalytics(*content);
    content->init();
}

void MainController::init()
{
    // Each section that can be a target needs an entry, because the lookups use at(), which throws
    // for a missing key.
    create(Section::intro, introContent);
    create(Section::tumblr, tumblrContent);
    create(Section::usergallery, usergalleryContent);
    create(Section::newsfeed, newsfeedContent);
    create(Section::home, homeContent);
    create(Section::camera, cameraContent);
    create(Section::cameraRoll, cameraRollContent);
    create(Section::cameraRemix, cameraRemixContent);
    create(Section::share, shareContent);
    create(Section::error, errorContent);
    create(Section::result, resultContent);
    create(Section::devicegallery, devicegalleryContent);
    create(Section::webview, webviewContent);
    create(Section::shop, shopContent);
    create(Section::checkout, checkoutContent);
    create(Section::sharepurchase, sharepurchaseContent);

    // Listeners of this event can subscribe to the controller and need not know the result
    // section.
    resultContent->relay(ApplicationEvent::ON_DISCARD_IMAGE, *this);
}

void MainController::changeSection(Section section)
{
    // The picture has to be fetched now, while the section that shows it is still the current one.
    if (section == Section::shop)
        takeShopImage();
    if (Config::DEBUG)
        dispatch(ApplicationEvent::DEBUG_MESSAGE, describeScreen(_commander.device().system.facts()));
    // Replaced even during a running change. If A is leaving for B and C is asked for, only this
    // value changes, and `onSectionRemove` then builds C.
    _upcomingsection = section;

    // Set first, because closing menus ask whether a change is running.
    const Phase before = std::exchange(_phase, _phase == Phase::leaving ? Phase::leaving : Phase::closingMenues);
    // Follows the phase change, because unlock() asks the controller for the phase: a menu that
    // finishes closing can then no longer release input early.
    _commander.lock();
    const bool menuesAreClosing = _commander.menuFlow().closeMenues();
    if (before == Phase::leaving)
        return;
    // The old section starts to leave only after the menus had time to slide out. A request that
    // finds an earlier one still waiting for this starts no second move of its own.
    if (menuesAreClosing)
        _delayedMove = _commander.scheduler().after(Config::SHARE_MENUE_TWEEN_DURATION, [this] { moveToSection(); });
    else if (before != Phase::closingMenues)
        moveToSection();
}

const ImageSource* MainController::imageSource() const
{
    // The section after a submission has no picture of its own.
    const bool afterSubmission = _currentsection == Section::share;
    // Going from the result to the share section and on to the shop yields the result section;
    // coming to the share section from home yields null.
    const auto source = afterSubmission ? _previoussection : _currentsection;
    if (!source || (afterSubmission && source != Section::result && source != Section::devicegallery))
        return nullptr;
    // Gives null for a section that is not an ImageSource.
    return dynamic_cast<const ImageSource*>(_sections.at(*source));
}

void MainController::takeShopImage()
{
    const ImageSource* source = imageSource();
    // Without a source the shop picture already in the model stays.
    if (!source)
        return;
    ApplicationVO& appVO = _commander.appVO();
    appVO.shopImage = source->getCurrentImage();
    appVO.shopImageWidth = source->getCurrentImageWidth();
    appVO.shopImageHeight = source->getCurrentImageHeight();
}

void MainController::moveToSection()
{
    dispatch(ApplicationEvent::DISABLE_MENUE);
    // At the start nothing has to leave. With no previous section holdsLock() is false while
    // entering, so this unlock takes effect.
    if (!_currentsection) {
        layoutSection();
        _commander.unlock();
        return;
    }
    // Phase and previous section are set before leave(), since the section may report its removal
    // from within that call.
    _phase = Phase::leaving;
    _previoussection = _currentsection;
    currentsectionContent().leave();
}

void MainController::onSectionRemove()
{
    // Ignores a report that comes when no section is on its way out, which would otherwise destroy
    // the one on screen.
    if (_phase != Phase::leaving)
        return;
    AbstractContent& content = currentsectionContent();
    content.destroy();
    _container.removeChild(content);
    layoutSection();
}

void MainController::layoutSection()
{
    // Copied, because layout() may ask for another change and overwrite the member; the record
    // below still names the section built here.
    const Section section = _upcomingsection;
    _phase = Phase::entering;
    _currentsection = section;
    currentsectionContent().layout();
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             section == Section::error ? GoogleAnalyticsTrackerObject::forException(errorContent->message())
                                       : GoogleAnalyticsTrackerObject::forView(nameOf(section)));
}

void MainController::onSectionLayout()
{
    // Taken before the dispatch, whose listeners could start another change.
    AbstractContent& content = currentsectionContent();
    dispatch(ApplicationEvent::CREATE_MENUE, _currentsection.value());
    // A section that asked to be left while it was being built is already on its way out.
    if (_phase != Phase::leaving)
        content.displayContent();
    _container.addChild(content.shared_from_this());
}

void MainController::onSectionDisplay()
{
    // A later change may take over at any time, even from within the section's start; that one then unlocks.
    if (_phase != Phase::entering)
        return;
    currentsectionContent().displayExtraContent();
    if (_phase != Phase::entering)
        return;

    // Set before the unlock below, which would otherwise keep input locked.
    _phase = Phase::shown;
    if (_currentsection == Section::home)
        _commander.mainMenue().enableByIndex({0, 2});
    else if (_currentsection == Section::devicegallery)
        _commander.mainMenue().enable();
    _commander.unlock();
}

void MainController::hideCameraInfoText()
{
    if (_currentsection == Section::camera)
        cameraContent->hideInfoText();
}

void MainController::hideCameraRollInfoText()
{
    if (_currentsection == Section::cameraRoll)
        cameraRollContent->hideInfoText();
}

void MainController::generateImage()
{
    if (_currentsection == Section::result)
        resultContent->generateOriginalImage();
}

void MainController::discardImage(bool redoEffect)
{
    // The redo flag matters to the result section only; the device gallery discards the same way
    // in both cases.
    if (_currentsection == Section::result)
        resultContent->discard(redoEffect);
    else if (_currentsection == Section::devicegallery)
        devicegalleryContent->discard();
}

void MainController::hideWebView()
{
    if (_currentsection == Section::webview)
        webviewContent->hideWebView();
}

void MainController::changeEffect(bool redoEffect)
{
    // Has no check for the current section, unlike the calls above, so it reaches the result
    // section even when another one is on screen.
    resultContent->changeEffect(redoEffect);
}

void MainController::onOutreachEvent(const OutreachResult& result)
{
    using enum OutreachResult::Id;
    if (result.id == FB_REQUEST_RESPONSE)
        dispatch(ApplicationEvent::ON_FB_REQUEST_RESPONSE);
    else if (result.id != FB_LOGGED_IN && result.id != FB_LOGGED_OUT)
        dispatch(ApplicationEvent::HIDE_OVERLAY);
}

} // namespace zepta

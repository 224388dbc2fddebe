/*
 * Opens, closes and swaps the menus, the hint, the tool tip and the bar, driven by events that the
 * constructor subscribes to. Opening or closing a menu locks input first, and the event that
 * reports its end unlocks it again. The share and the camera menu replace each other: each is told
 * whether the other was open, and a flag on the share menu remembers that it has to return after
 * the camera menu. Before a section change the controller calls closeMenues(), whose result
 * decides whether the change waits.
 */
#include "controller/MenuFlow.h"

#include "capture/DeviceGalleryContent.h"
#include "controller/CaptureFlow.h"
#include "controller/FinalZEPTA.h"
#include "display/HintBox.h"
#include "display/LoaderOverlay.h"
#include "display/MainMenue.h"
#include "display/ToolTip.h"
#include "effects/EffectMenue.h"
#include "effects/ResultContent.h"
#include "share/EmailInputPromptCustom.h"
#include "share/NewsfeedContent.h"
#include "share/ShareContent.h"
#include "share/ShareMenue.h"
#include "share/ShareOverlay.h"
#include "share/UsergalleryContent.h"
#include "shell/CameraMenue.h"
#include "shop/SharePurchaseContent.h"
#include "vo/ApplicationVO.h"

#include <QJsonObject>

namespace zepta {

MenuFlow::MenuFlow(FinalZEPTA& app) : _app(app)
{
    // The controller, its sections, the bar, the menus and the share overlay must exist by now,
    // because the listeners are attached to them directly.
    wireBar();
    wireMenues();
    wireGuides();
    wireShareOverlay();
}

void MenuFlow::wireBar()
{
    MainController& controller = _app.controller();
    MainMenue& bar = _app.mainMenue();
    const auto enableMenue = [&bar] { bar.enable(); };
    const auto disableMenue = [&bar] { bar.disable(); };
    const auto resetMenue = [&bar] { bar.resetAll(); };
    const auto onDiscard = resetMenue;
    controller.on(ApplicationEvent::CREATE_MENUE, [this](Section section) { createMenue(section); });
    controller.on(ApplicationEvent::DISABLE_MENUE, disableMenue);
    controller.resultContent->on(ApplicationEvent::ENABLE_MENUE, enableMenue);
    controller.resultContent->on(ApplicationEvent::RESET_MENUE, resetMenue);
    controller.resultContent->on(ApplicationEvent::ON_DISCARD_PROCESSED, onDiscard);
    controller.devicegalleryContent->on(ApplicationEvent::ON_DISCARD_PROCESSED, onDiscard);
    _app.shareMenue().on(ApplicationEvent::RESET_MENUE, resetMenue);
}

void MenuFlow::wireMenues()
{
    // Ends the lock set in `showShareMenue`. If a section change has begun meanwhile, input stays
    // locked until that is over.
    const auto onShareMenueOpened = [this] { _app.unlock(); };
    const auto onCameraMenueOpened = [this] { _app.unlock(); };
    _app.shareMenue().on(ApplicationEvent::ON_SHAREMENUE_OPENED, onShareMenueOpened);
    _app.shareMenue().on(ApplicationEvent::ON_SHAREMENUE_CLOSE, [this] { onShareMenueClose(); });
    _app.shareMenue().on(ApplicationEvent::ON_SHAREMENUE_CLOSED, [this](bool reOpen) { onShareMenueClosed(reOpen); });
    _app.cameraMenue().on(ApplicationEvent::ON_CAMERAMENUE_OPENED, onCameraMenueOpened);
    _app.cameraMenue().on(ApplicationEvent::ON_CAMERAMENUE_CLOSED, [this] { onCameraMenueClosed(); });
}

void MenuFlow::wireGuides()
{
    ResultContent& result = *_app.controller().resultContent;
    UsergalleryContent& usergallery = *_app.controller().usergalleryContent;
    using Sources = std::initializer_list<EventSource*>;
    for (EventSource* source : Sources{&result, &usergallery})
        source->on(ApplicationEvent::SHOW_HINT_BOX, [this](const HintBoxVO& request) { showHint(request); });
    for (EventSource* source : Sources{&_app.mainMenue(), &_app.effectMenue(), &usergallery})
        source->on(ApplicationEvent::REMOVE_HINT_BOX, [this] { removeHint(); });
    result.on(ApplicationEvent::SHOW_TOOL_TIP, [this](ToolTipId type) { showToolTip(type); });
    result.on(ApplicationEvent::HIDE_TOOL_TIP, [this] { hideToolTip(); });
    // The back key leaves a section without the press on the bar that would close the tool tip.
    _app.controller().on(ApplicationEvent::DISABLE_MENUE, [this] { hideToolTip(); });
}

void MenuFlow::wireShareOverlay()
{
    ShareOverlay& overlay = _app.shareOverlay();
    const auto onOverlayClosed = [this] { _app.mainMenue().deselectByIndex({1}); };
    const auto openWebView = [this] { _app.changeSection(Section::webview); };
    overlay.on(ApplicationEvent::ON_OVERLAY_OPENED, [this] { onOverlayOpened(); });
    overlay.on(ApplicationEvent::ON_OVERLAY_CLOSE, [this] { onOverlayClose(); });
    overlay.on(ApplicationEvent::ON_OVERLAY_CLOSED, onOverlayClosed);
    overlay.on(ApplicationEvent::OPEN_WEBVIEW, openWebView);
}

// Runs the action on the gallery on screen and does nothing in other sections. The action is
// compiled for both gallery types, so it may call only what both of them offer.
void MenuFlow::withGallery(const auto& action)
{
    if (_app.isIn(Section::devicegallery))
        action(*_app.controller().devicegalleryContent);
    else if (_app.isIn(Section::usergallery))
        action(*_app.controller().usergalleryContent);
}

void MenuFlow::createMenue(Section section)
{
    _app.mainMenue().create(barTypeOf(section));
    // Until the first shape is drawn.
    if (section == Section::result)
        _app.mainMenue().disable();
}

void MenuFlow::showShareMenue(bool getSocial)
{
    ShareMenue& menue = _app.shareMenue();
    // Read first, because the answer shapes the opening and decides at the end whether the camera
    // menu has to go.
    const bool cameraMenueIsOpen = _app.cameraMenue().isOpen();
    _app.lock();
    _app.raiseMenue(menue);
    if (getSocial)
        menue.setToSocialSharing();
    else if (_app.isIn(Section::sharepurchase)) // A purchase has no panel of its own.
        menue.setType(Section::usergallery);
    else
        menue.setType(_app.controller().currentsection().value());
    // Needs a current section at the latest here, since value() above throws without one.
    menue.open(cameraMenueIsOpen);
    menue.setVisible(true);

    // Measured after the panel has been chosen, then handed to whichever section is on screen so
    // that its content makes room above the menu.
    const double height = menue.getCurrentHeight();
    withGallery([height](auto& gallery) { gallery.shrinkImage(height); });
    if (_app.isIn(Section::share))
        _app.controller().shareContent->makeRoom(height);
    if (_app.isIn(Section::sharepurchase))
        _app.controller().sharepurchaseContent->shrinkImage(height);
    if (_app.isIn(Section::result)) {
        _app.controller().resultContent->shrinkImage(height);
        _app.mainMenue().create(BarType::share);
    }
    if (cameraMenueIsOpen)
        hideCameraMenue();
}

void MenuFlow::hideShareMenue(bool reOpen)
{
    // The galleries get their picture back in `onShareMenueClose`, which a tap beside the menu reaches too.
    if (_app.isIn(Section::result))
        _app.controller().resultContent->resetImage();
    // Released by `onShareMenueClosed`. The argument travels through the menu and comes back
    // there, where true opens it again with the social panel.
    _app.lock();
    _app.shareMenue().close(reOpen);
}

void MenuFlow::onShareMenueClose()
{
    withGallery([](auto& gallery) { gallery.resetImage(); });
    if (!_app.isIn(Section::newsfeed))
        return;
    _app.mainMenue().disableByIndex({2});
    // Both conditions have to hold: a waiting reload with a difference of 0 or less announces
    // nothing, while a difference of 3 is sent as amount 3.
    if (_app.newsfeedReloadWaiting && _app.appVO().galleryDifference() > 0)
        announceNewSubmissions();
}

void MenuFlow::onShareMenueClosed(bool reOpen)
{
    ShareMenue& menue = _app.shareMenue();
    menue.setVisible(false);
    _app.mainMenue().deselectByIndex({1});
    _app.unlock();
    // Taken and cleared even when the method returns early below, so that an old swipe cannot run
    // after a later closing.
    const auto direction = std::exchange(menue.direction, {});
    // A section that is being left stays as it is: the shop goes on with the creation that it showed.
    if (_app.controller().isChangingSection())
        return;
    if (direction)
        withGallery([&](auto& gallery) { gallery.autoSwipe(*direction); });
    // The newsfeed gets its web view back only if the menu really stays closed.
    if (reOpen)
        showShareMenue(true);
    else if (_app.isIn(Section::newsfeed))
        _app.controller().newsfeedContent->revokeWebView();
}

void MenuFlow::announceNewSubmissions()
{
    _app.controller().newsfeedContent->showStageWebviewNotification(
        "new_submissions", QJsonObject{{"amount", _app.appVO().galleryDifference()}});
}

void MenuFlow::showCameraMenue(bool hideStageHitarea)
{
    CameraMenue& menue = _app.cameraMenue();
    // Has to be read before hideShareMenue() below starts to close the share menu.
    const bool shareMenueIsOpen = _app.shareMenue().isOpen();
    _app.lock();
    _app.raiseMenue(menue);
    menue.open(shareMenueIsOpen, hideStageHitarea);
    menue.setVisible(true);

    _app.mainMenue().disableByIndex({1});
    if (shareMenueIsOpen) {
        hideShareMenue();
        // Makes the share menu come back: `onCameraMenueClosed` finds the flag and opens it again.
        // This is not the reOpen argument of `hideShareMenue`, which stays false here, so the
        // share menu first closes for good.
        _app.shareMenue().reOpen = true;
    }
    if (_app.isIn(Section::result))
        _app.mainMenue().create(BarType::newPhoto);
}

void MenuFlow::hideCameraMenue()
{
    _app.lock();
    _app.cameraMenue().close();
}

void MenuFlow::onCameraMenueClosed()
{
    _app.cameraMenue().setVisible(false);
    // Read and cleared in one step, so the share menu returns once and not after each later
    // closing of the camera menu.
    if (std::exchange(_app.shareMenue().reOpen, false)) {
        _app.shareMenue().swapText(true);
        showShareMenue();
        // Leaves without unlocking: showShareMenue() has just locked input, and the opened event
        // of the share menu will release it.
        return;
    }
    _app.unlock();
    _app.mainMenue().deselectByIndex({1});
}

void MenuFlow::onOverlayOpened()
{
    if (!_app.isIn(Section::result))
        return;
    // The menus are only made invisible here, not told to close.
    _app.cameraMenue().setVisible(false);
    _app.shareMenue().setVisible(false);
}

void MenuFlow::onOverlayClose()
{
    ShareMenue& menue = _app.shareMenue();
    if (_app.isIn(Section::devicegallery)) {
        // The file on show in the gallery counts here, in the result section the current file of
        // the model.
        menue.checkButtonStatus(_app.controller().devicegalleryContent->currentFile());
    } else if (_app.isIn(Section::result)) {
        menue.checkButtonStatus(_app.appVO().currentFile);
        menue.swapText(true);
        // Brings the camera menu back, which `onOverlayOpened` hid. If the share menu still counts
        // as open, it is closed and marked to return afterwards.
        showCameraMenue();
    }
}

bool MenuFlow::closeMenues()
{
    // Also for a camera menu that is closing already: the share menu must not come back in the next section.
    _app.shareMenue().reOpen = false;

    // All states are read before anything is closed, because closing one menu can change what the
    // others report.
    const bool shareMenue = _app.shareMenue().isOpen();
    const bool prompt = _app.emailInput().isOpen();
    const bool cameraMenue = _app.cameraMenue().isOpen();
    const bool effectMenue = _app.effectMenue().isOpen();
    // An open hint is enough to make the section change wait, an open wait overlay alone is not.
    if (!shareMenue && !prompt && !cameraMenue && !effectMenue && !_app.hintBox().isOpen())
        return false;

    // In the result section this also gives the picture its full size back before the section
    // leaves.
    if (shareMenue)
        hideShareMenue();
    removeHint();
    if (prompt)
        _app.emailInput().hideMenue();
    if (_app.overlay().isOpen())
        _app.hideOverlay();
    if (cameraMenue)
        hideCameraMenue();
    if (effectMenue)
        _app.captureFlow().hideEffectMenue();
    // Tells `MainController::changeSection` to wait for the closing animation before the old
    // section leaves.
    return true;
}

void MenuFlow::showHint(const HintBoxVO& request)
{
    _app.hintBox().display(request);
    // Also adds the box to the root the first time, as nothing does so at start-up.
    _app.raise(_app.hintBox());
}

void MenuFlow::removeHint()
{
    _app.hintBox().removeHint();
}

void MenuFlow::showToolTip(ToolTipId type)
{
    // The mark is kept as text: any value other than "true", an empty one included, means that the
    // tip has not been seen.
    if (_app.appVO().tooltipSeen() == "true")
        return;
    // Highlights the button at index 1 for as long as the tip points there; the mark tested above
    // is not set here.
    _app.mainMenue().selectByIndex({1});
    _app.toolTip().open(type);
}

void MenuFlow::hideToolTip()
{
    _app.toolTip().close();
}

} // namespace zepta

/*
 * Routes presses on the menu bar, the back key and the events of the result section to the
 * controller, the menus and the other flows. What a command does often depends on the current
 * section and on which menu is open, so many handlers test those first. A shape picked in the menu
 * and one picked by shaking the device meet in applyShape, which starts the change and finishes it
 * in delayDiscard after a short wait.
 */
#include "controller/ActionFlow.h"

#include "capture/DeviceGalleryContent.h"
#include "controller/CaptureFlow.h"
#include "controller/FinalZEPTA.h"
#include "controller/MenuFlow.h"
#include "controller/ShareFlow.h"
#include "display/MainMenue.h"
#include "effects/EffectButton.h"
#include "effects/EffectMenue.h"
#include "effects/ResultContent.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"
#include "shop/ShopContent.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ActionFlow::ActionFlow(FinalZEPTA& app)
    : _app(app), _backKey(app.device().application.listen(Application::KEY_DOWN, [this](int key) { menuHandler(key); }))
{
    app.mainMenue().on(ApplicationEvent::ON_MENUE_BUTTON_CLICK,
                       [this](Component& button) { onMenueButtonClicked(dynamic_cast<MenueButton&>(button)); });
    app.effectMenue().on(ApplicationEvent::ON_MENUE_BUTTON_CLICK, [this](Component& button) {
        onEffectMenueClick(dynamic_cast<EffectButton&>(button).effectIndex());
    });

    // The result section must exist before this object is built, since its listeners are
    // registered here.
    ResultContent& result = *app.controller().resultContent;
    const auto selectCurrentEffectButton = [&app](int index) { app.effectMenue().selectCurrentEffectButton(index); };
    result.on(ApplicationEvent::ON_DISCARD_APPROVED, [this] { onDiscardApproved(); });
    result.on(ApplicationEvent::ON_DEVICE_SHAKEN, [this](int effectIndex) { onDeviceShaken(effectIndex); });
    result.on(ApplicationEvent::SELECT_CURRENT_EFFECT_BUTTON, selectCurrentEffectButton);
    result.on(ApplicationEvent::FORCE_GARBAGE_COLLECTION, [&app] { app.forceGarbageCollection(); });
}

void ActionFlow::onMenueButtonClicked(MenueButton& button)
{
    MainController& controller = _app.controller();
    if (button.kind != BarButton::newPhoto)
        controller.hideWebView();
    _app.menuFlow().hideToolTip();

    switch (button.kind) {
    case BarButton::save:
        // The effect menu is closed before the image is generated, and its closing also sets the
        // picture back from its shrunken state.
        closeEffectMenue();
        controller.generateImage();
        break;
    case BarButton::effect:
        if (_app.effectMenue().isOpen())
            _app.captureFlow().hideEffectMenue();
        else
            _app.captureFlow().showEffectMenue();
        break;
    case BarButton::discard:
        onDiscardButton();
        break;
    case BarButton::plus:
        onPlusButton(button);
        break;
    case BarButton::share:
        onShareButton();
        break;
    case BarButton::newPhoto:
        _app.changeSection(Section::home);
        break;
    case BarButton::devicegallery:
        _app.changeSection(Section::devicegallery);
        break;
    case BarButton::newsfeed:
        if (!_app.isIn(Section::newsfeed))
            _app.changeSection(Section::newsfeed);
        break;
    case BarButton::back:
        onBackButton();
        break;
    case BarButton::shop:
        controller.shopContent->onShopMenueButtonClick();
        break;
    }
}

void ActionFlow::onDiscardButton()
{
    // Here the press only starts the approval. The image is kept until ON_DISCARD_APPROVED arrives
    // and onDiscardApproved drops it.
    if (_app.isIn(Section::result)) {
        _app.controller().resultContent->approveDiscard();
        return;
    }
    if (_app.shareMenue().isOpen()) {
        _app.shareMenue().close();
        _app.mainMenue().resetAll();
    }
    _app.controller().discardImage();
}

void ActionFlow::onPlusButton(MenueButton& button)
{
    const bool inGallery = _app.isIn(Section::devicegallery);
    // A selected button means that this press asks for the share menu. While a picture loads or
    // flips there is nothing to share, so the button is released again instead of staying down
    // without a menu.
    if (inGallery && button.selected) {
        if (_app.controller().devicegalleryContent->hasPicture())
            _app.showShareMenue();
        else
            button.up();
    } else if (inGallery && _app.emailInput().isOpen()) {
        // The share menu lies open beneath the prompt.
        _app.emailInput().hideMenue();
        _app.mainMenue().enable();
        // The button is not selected in this branch, but the share menu is still open, so it is
        // set down again to match.
        button.down();
    } else {
        _app.hideShareMenue();
    }
}

void ActionFlow::onShareButton()
{
    // The order matters for what a press means: checkout has its own target, an open e-mail prompt
    // in the result section gives way to the share bar, and in the user gallery a second press
    // closes the menu. Only then does the press open the share menu.
    if (_app.isIn(Section::checkout)) {
        _app.changeSection(Section::sharepurchase);
    } else if (_app.isIn(Section::result) && _app.emailInput().isOpen()) {
        _app.emailInput().hideMenue();
        _app.mainMenue().create(BarType::share);
    } else if (_app.isIn(Section::usergallery) && _app.shareMenue().isOpen()) {
        _app.hideShareMenue();
    } else {
        _app.showShareMenue();
    }
}

void ActionFlow::onBackButton()
{
    // Checkout is tested first, so it leads to the shop even when the user had come from the
    // newsfeed.
    if (_app.isIn(Section::checkout))
        _app.changeSection(Section::shop);
    else if (_app.controller().previoussection() == Section::newsfeed)
        _app.changeSection(Section::newsfeed);
    else
        _app.changeSection(Section::devicegallery);
}

void ActionFlow::menuHandler(int keyCode)
{
    // The key is compared first, so other keys never reach leaveWaitForPicture. When that call
    // returns true it has used up the press, and the section stays as it is.
    if (keyCode != Application::BACK_KEY || _app.shareFlow().leaveWaitForPicture())
        return;

    switch (_app.controller().currentsection().value()) {
    case Section::newsfeed:
        _app.device().application.exit();
        break;
    case Section::home:
        // Home leads back to the newsfeed only if the user came from there; after any other
        // section the back key ends the app.
        if (_app.controller().previoussection() == Section::newsfeed)
            _app.changeSection(Section::newsfeed);
        else
            _app.device().application.exit();
        break;
    case Section::usergallery:
        _app.changeSection(Section::newsfeed);
        break;
    case Section::devicegallery:
        _app.changeSection(Section::home);
        break;
    case Section::shop:
    case Section::webview:
    case Section::share:
        _app.changeSection(Section::devicegallery);
        break;
    case Section::checkout:
        _app.changeSection(Section::shop);
        break;
    case Section::result:
        leaveResult();
        break;
    // In the remaining sections, such as camera, cameraRoll and sharepurchase, the back key does
    // nothing here.
    default:
        break;
    }
}

void ActionFlow::leaveResult()
{
    ResultContent& result = *_app.controller().resultContent;
    // While the section is busy the press is ignored. After that a saved picture can be left at
    // once, whereas an unsaved one needs the user's approval.
    if (result.isBusy())
        return;
    if (result.isSaved())
        _app.changeSection(Section::newsfeed);
    else if (!_app.isLocked()) // From the tap on a shape until the menu has closed and the change begins.
        result.approveDiscard();
}

void ActionFlow::onDiscardApproved()
{
    // The image is dropped while the result section is still current, before the change to home.
    destroyImageData();
    _app.changeSection(Section::home);
}

void ActionFlow::destroyImageData()
{
    _app.controller().discardImage();
    _app.captureFlow().deleteOriginalFileFromDevice();
}

void ActionFlow::onEffectMenueClick(int effectIndex)
{
    _app.captureFlow().hideEffectMenue();
    applyShape(effectIndex);
}

// A shake can come with the effect menu open or closed, so the menu is closed only if needed; a
// click on a shape comes from the menu itself.
void ActionFlow::onDeviceShaken(int effectIndex)
{
    closeEffectMenue();
    applyShape(effectIndex);
}

void ActionFlow::applyShape(int effectIndex)
{
    // The index is stored first, so that it is in place for applyNewFilterInfo and for the discard
    // that follows.
    _app.appVO().upcomingEffectIndex = effectIndex;
    _app.controller().resultContent->applyNewFilterInfo();
    _app.mainMenue().disable();
    // The user may leave the section during these 0.2 s, which is why delayDiscard checks it
    // again.
    _delayedDiscard = _app.scheduler().after(0.2s, [this] { delayDiscard(); });
}

// Passing true asks for the shape to be applied anew after the discard: CaptureFlow answers a redo
// with changeEffect and a plain discard with unlock.
void ActionFlow::delayDiscard()
{
    // In the device gallery the same call would offer to delete a creation.
    if (_app.isIn(Section::result))
        _app.controller().discardImage(true);
    // The hint goes in whatever section the user is by now.
    _app.menuFlow().removeHint();
}

void ActionFlow::closeEffectMenue()
{
    if (_app.effectMenue().isOpen())
        _app.captureFlow().hideEffectMenue();
}

} // namespace zepta

/*
 * Builds the whole app inside the constructor and afterwards mainly passes calls on to the part
 * that does the work. The build steps run in a fixed order (model, services, stage listeners,
 * views, flows, first section), because later steps dereference what earlier ones created. After
 * that, section changes go to the controller, menu calls to the menu flow and upload checks to the
 * submission flow. Shared state lies in the model, and the input lock is nothing but the touch
 * flags of the root container.
 */
#include "controller/FinalZEPTA.h"

#include "controller/ActionFlow.h"
#include "controller/BackgroundSync.h"
#include "controller/CaptureFlow.h"
#include "controller/MenuFlow.h"
#include "controller/ScreenRules.h"
#include "controller/ShareFlow.h"
#include "controller/SubmissionFlow.h"
#include "display/Box.h"
#include "display/FrameRatePanel.h"
#include "display/HintBox.h"
#include "display/LoaderOverlay.h"
#include "display/MainMenue.h"
#include "display/ProgressBar.h"
#include "display/QZTextMultiline.h"
#include "display/ToolTip.h"
#include "effects/EffectMenue.h"
#include "effects/TessorImage.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Analytics.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "services/DeviceDetection.h"
#include "services/GoogleAnalyticsManager.h"
#include "services/RateBox.h"
#include "services/ShopProductsManager.h"
#include "services/SubmittedImagesManager.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"
#include "share/ShareOverlay.h"
#include "shell/CameraMenue.h"
#include "shop/ProductImageSaveManager.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

/// A taste of what the app does, for a device on which it cannot get at any photo.
Ref<Node> makeSampleShape(const EffectContext& context)
{
    constexpr double sampleWidth = 480;
    const auto container = make<Container>();
    container->add<Clip>("testimage2")->fitWidth(sampleWidth);
    const auto sample = make<TessorImage>(*container, QByteArray(), findEffect("Effect_25"), context);
    sample->manipulate();
    return sample;
}

} // namespace

FinalZEPTA::FinalZEPTA(Stage& stage, Device& device, Random& random) : _stage(stage), _device(device), _random(random)
{
    stage.addChild(_root);
    createModel();
    startServices();
    watchStage();
    createViews();
    createFlows();
    showFirstSection();
}

FinalZEPTA::~FinalZEPTA()
{
    // Sections and menus go with their owners, before the model that they refer to.
    _root->removeFromParent();
    _root->removeChildren();
    // Emptied separately, because the model owns this container: taking it off the root leaves its
    // own children attached to it.
    _appVO->applicationContainer->removeChildren();
}

void FinalZEPTA::createModel()
{
    const DeviceFacts facts = _device.system.facts();
    _appVO = std::make_unique<ApplicationVO>(_device, _random, _stage.scheduler());
    _appVO->registerEffects();
    _appVO->os = facts.os;
    _appVO->version = facts.appVersion;
    _appVO->deviceType = DeviceDetection::getDevice(facts.os);
    // Any device type other than NO_IOS counts as Apple.
    _appVO->system = _appVO->deviceType == DeviceDetection::NO_IOS ? SystemKind::Android : SystemKind::Apple;
    _appVO->applicationContainer = make<Container>();
    setFontSizes(*_appVO, facts.dpi, facts.resolution.width());
}

void FinalZEPTA::startServices()
{
    if (_device.analytics.isSupported())
        _device.analytics.start(Config::GOOGLE_ANALYTICS_ID, Config::DEBUG);
    // Made even where analytics is not supported, since the listeners of `trackGoogleAnalytics`
    // call it without a check.
    _tracker = std::make_unique<GoogleAnalyticsManager>(*_appVO, _device.analytics);

    _rateBox = std::make_unique<RateBox>(*_appVO, _device, _stage.scheduler(), Config::APP_STORE_IOS_ID);
    if (Config::DEBUG)
        _rateBox->resetConditions();

    _submittedImagesManager = std::make_unique<SubmittedImagesManager>(_device.store, _device.files);
    _submittedImagesManager->read();
    _shopManager = std::make_unique<ShopProductsManager>(_device.http);
    // Receives the app half built: the controller, views and flows are still null here, so its
    // constructor must not ask for them.
    _productImageSaveManager = std::make_unique<ProductImageSaveManager>(*this);
}

void FinalZEPTA::watchStage()
{
    const auto handleResize = [this] { setLayoutMetrics(*_appVO, _stage.size()); };
    const auto onOrientationChange = [this](OrientationChange& change) {
        if (!keepsOrientationFamily(change, _stage.size()))
            change.prevented = true;
    };
    _stageListeners += _stage.listen(Stage::ORIENTATION_CHANGING, onOrientationChange);
    _stageListeners += _stage.listen(Stage::RESIZE, handleResize);
    // Called once by hand, because the listener hears only later changes while `createViews` reads
    // the stage size from the model right after this.
    handleResize();
}

void FinalZEPTA::createViews()
{
    ApplicationVO& model = *_appVO;
    Scheduler& clock = _stage.scheduler();

    _controller = std::make_unique<MainController>(*this, *model.applicationContainer);
    // The sections are initialised before the bar, the menus and the flows exist, so their init()
    // must not reach for any of these through the commander.
    _controller->init();
    _mainMenue = model.applicationContainer->add<MainMenue>(model);
    _mainMenue->setY(model.stageHeight - model.mainMenueHeight);
    _progress = make<ProgressBar>(model, clock, model.stageHeight);
    // Not a child of the root yet; `MenuFlow::showHint` puts it there with the first hint.
    _hintBox = make<HintBox>(model, clock);

    // From the bottom up. Menus and overlays are raised when they are shown.
    _shareMenue = _root->add<ShareMenue>(*this);
    _cameraMenue = _root->add<CameraMenue>(model, clock);
    _effectMenue = _root->add<EffectMenue>(*this);
    _effectMenue->create();
    _overlay = _root->add<LoaderOverlay>(model, clock, *this);
    _emailInput = _root->add<EmailInputPromptCustom>(*this);
    // Hides what the root holds so far. The application container, the share overlay and the tool
    // tip are added later and keep their own visibility, so the place of a new node in this method
    // decides whether it starts hidden.
    for (const auto& hidden : _root->children())
        hidden->setVisible(false);
    // What shows between two sections.
    _root->addChildAt(make<Box>(Config::APP_COLOR_GREY, model.stageWidth, model.stageHeight), 0);
    // Lands above the menus, which is why a menu has to be raised before it can be seen.
    _root->addChild(model.applicationContainer);
    _shareOverlay = _root->add<ShareOverlay>(*this);
    _toolTip = _root->add<ToolTip>(model, clock);
    _root->addChild(_progress);

    constexpr double fieldOfView = 55;
    // The vanishing point is the middle of the stage: a stage of 320 by 480 gives 160, 240.
    _root->setPerspective(
        Perspective::fromFieldOfView(fieldOfView, model.stageWidth, {model.stageWidth / 2, model.stageHeight / 2}));

    if (Config::DEBUG) {
        _root->add<FrameRatePanel>(clock, _device.system);
        _debugText = _root->add<QZTextMultiline>("DEBUG", 20, 0xFF0000, model.stageWidth);
        _debugText->setChildrenTouchable(false);
        _debugText->setTouchable(false);
    }
}

void FinalZEPTA::createFlows()
{
    // Has to come after `createViews`, because debug() looks for the text field when it
    // subscribes, not when a message arrives.
    debug(*_controller);
    // The sections are not in this list, because `MainController::create` subscribes each of them
    // itself.
    for (EventSource* source :
         std::initializer_list<EventSource*>{_controller.get(), _mainMenue.get(), _shareMenue.get(), _cameraMenue.get(),
                                             _effectMenue.get(), _emailInput.get()})
        trackGoogleAnalytics(*source);

    _backgroundSync = std::make_unique<BackgroundSync>(*this);
    // Needed before the first section change, which calls closeMenues() on it and relies on its
    // CREATE_MENUE listener to build the bar.
    _menuFlow = std::make_unique<MenuFlow>(*this);
    _actionFlow = std::make_unique<ActionFlow>(*this);
    _captureFlow = std::make_unique<CaptureFlow>(*this);
    _shareFlow = std::make_unique<ShareFlow>(*this);
    _submissionFlow = std::make_unique<SubmissionFlow>(*this);
}

void FinalZEPTA::showFirstSection()
{
    // One of the two abilities is enough for a normal start. Without both, the app opens in the
    // error section and the sample shape is added to the root.
    if (_device.cameraRoll.supportsBrowseForImage() || _device.cameraRoll.supportsAddBitmapData()) {
        changeSection(Section::newsfeed);
        return;
    }
    _root->addChild(makeSampleShape({_random, _stage.scheduler()}));
    showError(ErrorCode::error_cameraroll);
}

Scheduler& FinalZEPTA::scheduler()
{
    return _stage.scheduler();
}

void FinalZEPTA::setLocked(bool locked)
{
    // Both flags change together, so that neither the root nor anything below it takes touches;
    // isLocked() reads just the first. While a section change holds the lock, unlock() arrives
    // here with true and input stays blocked.
    _root->setTouchable(!locked);
    _root->setChildrenTouchable(!locked);
}

void FinalZEPTA::changeSection(Section section)
{
    _progress->hide();
    _controller->changeSection(section);
}

void FinalZEPTA::showError(ErrorCode code)
{
    // Stored before the change starts, because the error section can be laid out within that very
    // call.
    _appVO->errorCode = code;
    changeSection(Section::error);
}

void FinalZEPTA::showOverlay()
{
    // The work of a section that is being left is about to be cancelled, and would never close the overlay.
    if (_controller->holdsLock())
        return;
    raise(*_overlay);
    _overlay->open();
}

void FinalZEPTA::hideOverlay()
{
    _overlay->close();
}

void FinalZEPTA::showShareMenue()
{
    _menuFlow->showShareMenue();
}

void FinalZEPTA::hideShareMenue()
{
    _menuFlow->hideShareMenue();
}

void FinalZEPTA::showCameraMenue(bool hideStageHitarea)
{
    _menuFlow->showCameraMenue(hideStageHitarea);
}

void FinalZEPTA::hideCameraMenue()
{
    _menuFlow->hideCameraMenue();
}

void FinalZEPTA::checkImageUploadedStatus(bool productPurchase)
{
    _submissionFlow->checkImageUploadedStatus(productPurchase);
}

void FinalZEPTA::loadUserGalleryCount()
{
    _backgroundSync->loadUserGalleryCount();
}

void FinalZEPTA::deleteCurrentFileUrl()
{
    // Empties only the address in the model; no file is deleted here.
    _appVO->currentFileURL.clear();
}

void FinalZEPTA::forceGarbageCollection()
{
    _device.system.releaseMemory();
}

void FinalZEPTA::raise(Node& node)
{
    // The node must already be held by a shared owner, or shared_from_this() throws.
    _root->addChild(node.shared_from_this());
}

void FinalZEPTA::raiseMenue(Node& menue)
{
    // Each call lands above the one before, so the wait overlay ends on top, then the progress
    // view, then the menu.
    raise(menue);
    raise(*_progress);
    raise(*_overlay);
}

void FinalZEPTA::trackGoogleAnalytics(EventSource& source)
{
    source.on(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
              [this](const GoogleAnalyticsTrackerObject& record) { _tracker->track(record); });
}

void FinalZEPTA::debug(EventSource& source)
{
    // Without the text field no listener is added at all, so the messages cost nothing outside a
    // debug build.
    if (_debugText)
        source.on(ApplicationEvent::DEBUG_MESSAGE, [this](const QString& text) { _debugText->setText(text); });
}

} // namespace zepta

#pragma once

#include "controller/MainController.h"
#include "shell/Commander.h"

namespace zepta {

class ActionFlow;
class BackgroundSync;
class CaptureFlow;
class EffectMenue;
class EmailInputPromptCustom;
class GoogleAnalyticsManager;
class HintBox;
class LoaderOverlay;
class MenuFlow;
class ProductImageSaveManager;
class QZTextMultiline;
class RateBox;
class ShareFlow;
class ShareMenue;
class ShareOverlay;
class ShopProductsManager;
class SubmissionFlow;
class SubmittedImagesManager;
class ToolTip;

/// The main class: it starts the app on a stage, owns everything for the whole run, and wires it together.
/// What happens on each event is the business of its flows, which subscribe themselves.
class FinalZEPTA : public Commander {
public:
    /// Builds the app and starts the change to the first section. All three arguments have to outlive it.
    FinalZEPTA(Stage& stage, Device& device, Random& random);
    ~FinalZEPTA() override;

    ApplicationVO& appVO() override { return *_appVO; }
    Scheduler& scheduler() override;
    Random& random() override { return _random; }
    Device& device() override { return _device; }
    Stage& stage() override { return _stage; }

    MainController& controller() override { return *_controller; }
    MainMenue& mainMenue() override { return *_mainMenue; }
    CameraMenue& cameraMenue() override { return *_cameraMenue; }
    ProgressBar& progress() override { return *_progress; }
    ShareMenue& shareMenue() { return *_shareMenue; }
    ShareOverlay& shareOverlay() { return *_shareOverlay; }
    EffectMenue& effectMenue() { return *_effectMenue; }
    EmailInputPromptCustom& emailInput() { return *_emailInput; }
    LoaderOverlay& overlay() { return *_overlay; }
    ToolTip& toolTip() { return *_toolTip; }
    HintBox& hintBox() { return *_hintBox; }

    RateBox& rateBox() { return *_rateBox; }
    SubmittedImagesManager& submittedImagesManager() override { return *_submittedImagesManager; }
    ShopProductsManager& shopManager() override { return *_shopManager; }
    ProductImageSaveManager& productImageSaveManager() { return *_productImageSaveManager; }

    MenuFlow& menuFlow() { return *_menuFlow; }
    CaptureFlow& captureFlow() { return *_captureFlow; }
    ShareFlow& shareFlow() { return *_shareFlow; }
    SubmissionFlow& submissionFlow() { return *_submissionFlow; }

    void lock() override { setLocked(true); }
    void unlock() override { setLocked(_controller->holdsLock()); }
    bool isLocked() const { return !_root->touchable(); }

    void changeSection(Section section) override;
    void showError(ErrorCode code) override;
    void hideOverlay() override;
    void showShareMenue() override;
    void showCameraMenue(bool hideStageHitarea) override;
    void hideCameraMenue() override;
    void checkImageUploadedStatus(bool productPurchase) override;
    void loadUserGalleryCount() override;
    void deleteCurrentFileUrl() override;

    void showOverlay();
    void hideShareMenue();
    void forceGarbageCollection();
    /// Puts `node` on top of everything else.
    void raise(Node& node);
    /// Puts a menu on top of everything but the progress view and the wait overlay.
    void raiseMenue(Node& menue);
    /// Hands the analytics records that `source` sends to the analytics service, for the rest of its life.
    void trackGoogleAnalytics(EventSource& source);
    /// Shows the DEBUG_MESSAGE texts that `source` sends, in a debug build.
    void debug(EventSource& source);

private:
    void startServices();
    void createModel();
    void watchStage();
    void createViews();
    void createFlows();
    void showFirstSection();
    void setLocked(bool locked);

    Stage& _stage;
    Device& _device;
    Random& _random;

    std::unique_ptr<ApplicationVO> _appVO;
    std::unique_ptr<RateBox> _rateBox;
    std::unique_ptr<GoogleAnalyticsManager> _tracker;
    std::unique_ptr<SubmittedImagesManager> _submittedImagesManager;
    std::unique_ptr<ShopProductsManager> _shopManager;
    std::unique_ptr<ProductImageSaveManager> _productImageSaveManager;

    Ref<Container> _root = make<Container>();
    std::unique_ptr<MainController> _controller;
    Ref<MainMenue> _mainMenue;
    Ref<ProgressBar> _progress;
    Ref<ShareMenue> _shareMenue;
    Ref<ShareOverlay> _shareOverlay;
    Ref<CameraMenue> _cameraMenue;
    Ref<EffectMenue> _effectMenue;
    Ref<ToolTip> _toolTip;
    Ref<HintBox> _hintBox;
    Ref<LoaderOverlay> _overlay;
    Ref<EmailInputPromptCustom> _emailInput;
    Ref<QZTextMultiline> _debugText;

    std::unique_ptr<BackgroundSync> _backgroundSync;
    std::unique_ptr<MenuFlow> _menuFlow;
    std::unique_ptr<ActionFlow> _actionFlow;
    std::unique_ptr<CaptureFlow> _captureFlow;
    std::unique_ptr<ShareFlow> _shareFlow;
    std::unique_ptr<SubmissionFlow> _submissionFlow;
    Handles _stageListeners;
};

} // namespace zepta

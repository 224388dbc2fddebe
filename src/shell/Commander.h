#pragma once

#include "display/InputLock.h"
#include "settings/ErrorCode.h"
#include "shell/Navigation.h"

namespace zepta {

class ApplicationVO;
class CameraMenue;
class MainMenue;
class ProgressBar;
class Random;
class Scheduler;
class ShopProductsManager;
class Stage;
class SubmittedImagesManager;
struct Device;

/// The main class as sections, menus and managers see it: just what they call. Results go back up as events.
class Commander : public InputLock {
public:
    virtual ApplicationVO& appVO() = 0;
    virtual Scheduler& scheduler() = 0;
    virtual Random& random() = 0;
    virtual Device& device() = 0;
    virtual Stage& stage() = 0;
    virtual SubmittedImagesManager& submittedImagesManager() = 0;
    virtual ShopProductsManager& shopManager() = 0;

    // The bar, the menus and the progress view do not exist yet while a section's `init` runs.
    virtual Navigation& controller() = 0;
    virtual MainMenue& mainMenue() = 0;
    virtual CameraMenue& cameraMenue() = 0;
    virtual ProgressBar& progress() = 0;

    bool isIn(Section section) { return controller().currentsection() == section; }
    virtual void changeSection(Section section) = 0;
    /// Changes to the error section with this code.
    virtual void showError(ErrorCode code) = 0;

    virtual void hideOverlay() = 0;
    virtual void showShareMenue() = 0;
    /// With `hideStageHitarea`, a tap beside the menu does not close it.
    virtual void showCameraMenue(bool hideStageHitarea) = 0;
    void popupCameraMenue(bool hideStageHitarea) { showCameraMenue(hideStageHitarea); }
    virtual void hideCameraMenue() = 0;

    /// Starts the submission of the current creation; for a purchase, the product's snapshot goes first.
    virtual void checkImageUploadedStatus(bool productPurchase) = 0;
    virtual void loadUserGalleryCount() = 0;
    /// The next share of the picture on show uploads it again.
    virtual void deleteCurrentFileUrl() = 0;

    /// New submissions were announced, and the newsfeed has not reloaded its page since.
    bool newsfeedReloadWaiting = false;
};

} // namespace zepta

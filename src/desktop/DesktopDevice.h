/// Owns the Linux side of every device service.
#pragma once

#include "desktop/DesktopAccelerometer.h"
#include "desktop/DesktopAnalytics.h"
#include "desktop/DesktopCamera.h"
#include "desktop/DesktopCameraRoll.h"
#include "desktop/DesktopDialogs.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/DesktopHttp.h"
#include "desktop/DesktopImageDecoder.h"
#include "desktop/DesktopImagePicker.h"
#include "desktop/DesktopInstagram.h"
#include "desktop/DesktopLinks.h"
#include "desktop/DesktopPinterest.h"
#include "desktop/DesktopReachability.h"
#include "desktop/DesktopSocialSharing.h"
#include "desktop/DesktopSystem.h"
#include "desktop/DesktopWebViews.h"
#include "platform/device/Device.h"
#include "platform/device/SecureStore.h"

#include <memory>

namespace zepta {

class StageWindow;
struct Options;

// Members are built from top to bottom and destroyed in reverse, whatever the order in the
// constructor's list. A service must therefore stand below those it is given: the store below the
// files, analytics below HTTP, the camera below the dialogs, and social sharing below the links
// and the files.
class DesktopDevice {
public:
    DesktopDevice(Application& application, Scheduler& scheduler, StageWindow& window, const DeviceFacts& facts,
                  const Options& options);

    // The reference points into this object and must not outlive it.
    Device& device() { return _device; }

private:
    DesktopSystem _system;
    DesktopFileSystem _files;
    // A pointer, because the kind of store is chosen at run time.
    std::unique_ptr<SecureStore> _store;
    DesktopHttp _http;
    DesktopImageDecoder _decoder;
    DesktopReachability _network;
    DesktopDialogs _dialogs;
    DesktopLinks _links;
    DesktopAnalytics _analytics;
    DesktopCamera _camera;
    DesktopCameraRoll _cameraRoll;
    DesktopImagePicker _picker;
    DesktopAccelerometer _accelerometer;
    DesktopWebViews _webViews;
    DesktopSocialSharing _social;
    DesktopPinterest _pinterest;
    DesktopInstagram _instagram;
    // Stays last, since it is filled from the members above.
    Device _device;
};

} // namespace zepta

#pragma once

#include "services/UserDataManager.h"
#include "services/UserGalleryCountManager.h"
#include "services/VersionCheckManager.h"

namespace zepta {

class FinalZEPTA;
struct AndroidProperties;

/// Keeps the app in step with the product site and the device while the user works.
class BackgroundSync {
public:
    /// Makes the start fetches, now or as soon as there is a network.
    explicit BackgroundSync(FinalZEPTA& app);

    void loadUserGalleryCount() { _userGalleryCountManager.check(); }

private:
    void wireSite();
    void wireDevice();
    void startFetches();
    void startVersionCheckTimer();
    void checkNetworkStatus();
    void getUserDataFromServer();
    void onNativeAppActivated();
    void onAppJSONLoadComplete();
    void checkNotificationStatus();
    void onGalleryCountJSONLoadComplete(const QString& count);
    void onShopProductsLoadError();
    void handleDevicePropertiesParsed(const AndroidProperties& properties);

    FinalZEPTA& _app;
    ApplicationVO& _appVO;
    VersionCheckManager _versionChecker;
    UserDataManager _userDataManager;
    UserGalleryCountManager _userGalleryCountManager;
    Handle _versionCheckTimer;
    Handles _deviceListeners;
    bool _firstInvoke = false; ///< The activation that comes with the launch has been heard.
};

} // namespace zepta

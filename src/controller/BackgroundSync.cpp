/*
 * Fetches the app's information, the user's data, the shop products and the gallery count, and
 * hands the results to the parts of the app that show them. The constructor registers the
 * listeners and then starts the first fetches, or polls until there is a network. Later
 * activations of the app refresh the user's data and the count. Answers can arrive in any section,
 * so several handlers check the current one before they touch the screen.
 */
#include "controller/BackgroundSync.h"

#include "controller/FinalZEPTA.h"
#include "controller/MenuFlow.h"
#include "display/MainMenue.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "platform/device/System.h"
#include "services/ShopProductsManager.h"
#include "share/NewsfeedContent.h"
#include "share/ShareMenue.h"
#include "shell/HomeContent.h"
#include "shop/ShopContent.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr Seconds offlinePollPeriod = 2s;

QString badgeLabel(double newSubmissions)
{
    // Ten is still written out: 10 gives "10" and 11 gives "10+".
    return newSubmissions > 10 ? "10+" : numberText(newSubmissions);
}

} // namespace

// The managers take _appVO in their constructors, so it must stay declared before them in the
// class.
BackgroundSync::BackgroundSync(FinalZEPTA& app)
    : _app(app), _appVO(app.appVO()), _versionChecker(_appVO, app.device()),
      _userDataManager(_appVO, app.device().http, app.submittedImagesManager()),
      _userGalleryCountManager(app.device().http, app.random())
{
    // Listeners come before the fetches, so that no answer can arrive unheard.
    wireSite();
    wireDevice();
    if (app.device().network.isReachable())
        startFetches();
    else
        startVersionCheckTimer();
}

void BackgroundSync::wireSite()
{
    _app.debug(_userDataManager);
    _versionChecker.on(ApplicationEvent::ON_JSON_INFO_LOADED, [this] { onAppJSONLoadComplete(); });
    _app.controller().homeContent->on(ApplicationEvent::CHECK_NOTIFICATION_STATUS,
                                      [this] { checkNotificationStatus(); });

    _app.mainMenue().on(ApplicationEvent::GET_JSON_GALLERY_COUNT, [this] { loadUserGalleryCount(); });
    _userGalleryCountManager.on(ApplicationEvent::ON_JSON_GALLERY_COUNT_LOADED,
                                [this](const QString& count) { onGalleryCountJSONLoadComplete(count); });

    const auto onShopProductsLoaded = [this](const ShopProducts& products) {
        _app.controller().shopContent->onProductsLoaded(products);
    };
    _app.shopManager().on(ApplicationEvent::ON_PRODUCTS_DATA_LOADED, onShopProductsLoaded);
    _app.shopManager().on(ApplicationEvent::ON_PRODUCTS_DATA_LOAD_ERROR, [this] { onShopProductsLoadError(); });
}

void BackgroundSync::wireDevice()
{
    Device& device = _app.device();
    _deviceListeners += device.application.listen(Application::ACTIVATE, [this] { onNativeAppActivated(); });
    if (_appVO.system == SystemKind::Android)
        _deviceListeners += device.system.requestAndroidProperties(
            std::bind_front(&BackgroundSync::handleDevicePropertiesParsed, this));
}

void BackgroundSync::startFetches()
{
    _versionChecker.init();
    getUserDataFromServer();
    _app.shopManager().get();
}

void BackgroundSync::startVersionCheckTimer()
{
    _versionCheckTimer = _app.scheduler().every(offlinePollPeriod, [this] { checkNetworkStatus(); });
}

void BackgroundSync::checkNetworkStatus()
{
    if (!_app.device().network.isReachable())
        return;
    // Without this the timer would start all the fetches again every 2 s.
    _versionCheckTimer.cancel();
    startFetches();
}

void BackgroundSync::getUserDataFromServer()
{
    _userDataManager.get(_appVO.getUsername());
}

void BackgroundSync::onNativeAppActivated()
{
    // std::exchange returns the former value: the first activation gets false and stops here, and
    // each later one gets true and refreshes. The launch needs no refresh, as the constructor has
    // already seen to the start fetches.
    if (!std::exchange(_firstInvoke, true))
        return;
    getUserDataFromServer();
    loadUserGalleryCount();
}

void BackgroundSync::onAppJSONLoadComplete()
{
    MainController& controller = _app.controller();
    _appVO.appJsonLoaded = true;
    controller.newsfeedContent->updateInterval();
    // Only home shows this information at once; in other sections the handler is done after the
    // newsfeed's interval.
    if (!_app.isIn(Section::home))
        return;
    controller.homeContent->updateContent();
    // The page must not overrule a user who is on the way to the camera; home asks again whenever it is shown.
    if (!controller.isChangingSection())
        checkNotificationStatus();
}

void BackgroundSync::checkNotificationStatus()
{
    // Home can ask repeatedly, so the flag set below keeps the page from opening again on the next
    // request.
    if (!_appVO.notificationAvailable || _appVO.notificationDisplayed || _appVO.notificationURL.isEmpty())
        return;
    _app.changeSection(Section::webview);
    _appVO.notificationDisplayed = true;
}

void BackgroundSync::onGalleryCountJSONLoadComplete(const QString& count)
{
    _appVO.galleryLoadedCount = count;
    const double difference = toNumber(count) - toNumber(_appVO.galleryCount());
    _appVO.setGalleryDifference(difference < 0 ? 0 : difference);
    // The negated test also stops on NaN, which a plain "difference <= 0" would let through. With
    // 120 loaded and 108 known the difference is 12, and the badge reads "10+".
    if (!(difference > 0))
        return;

    if (!_app.isIn(Section::newsfeed)) {
        _app.mainMenue().showNotification(BarButton::newsfeed, badgeLabel(difference));
    } else if (!_app.shareMenue().isOpen()) {
        _app.menuFlow().announceNewSubmissions();
        _app.mainMenue().disableByIndex({2});
    }
    // Set for every positive difference, even when the open share menu in the newsfeed suppresses
    // the announcement, so the need for a reload is still recorded.
    _app.newsfeedReloadWaiting = true;
}

void BackgroundSync::onShopProductsLoadError()
{
    // A failed load matters to the user only while the shop is on screen.
    if (_app.isIn(Section::shop))
        _app.controller().shopContent->onProductsLoadError();
}

void BackgroundSync::handleDevicePropertiesParsed(const AndroidProperties& properties)
{
    // The last character is cut off as a unit: "256m" becomes 256. If the rest is not a number,
    // the heap counts as 0.
    const double heap = toNumber(properties.heapSize.left(properties.heapSize.size() - 1));
    _appVO.heapMemory = std::isnan(heap) ? 0 : heap;
    _appVO.deviceType = properties.brand + ' ' + properties.model;
    _appVO.deviceOS = properties.osName + ' ' + properties.osVersion;
}

} // namespace zepta

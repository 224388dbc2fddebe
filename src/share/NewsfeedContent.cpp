/*
 * Shows the newsfeed page and acts on the messages it sends. A first visit puts up a loading
 * screen, asks for the gallery count, opens the page and waits for its first batch of pictures
 * before the live page is revealed. Later visits find _firstBatchLoaded set and return to the kept
 * page, by way of its snapshot if there is one. _swap holds the pending step of these changes, and
 * the steps that must not be disturbed run between commander.lock() and unlock().
 */
#include "share/NewsfeedContent.h"

#include "display/MainMenue.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "platform/scene/Bitmap.h"
#include "services/UserGalleryCountManager.h"
#include "share/WebPage.h"
#include "shell/NewsfeedLoader.h"
#include "vo/ApplicationVO.h"

#include <algorithm>
#include <cmath>

namespace zepta {

namespace {

constexpr int PLUS_BUTTON = 2;
constexpr Seconds REVEAL_DELAY = 100ms;
// How long the snapshot stays after the live page is shown again; input is locked meanwhile.
constexpr Seconds SNAPSHOT_DELAY = 100ms;
constexpr Seconds SHORTEST_UPDATE_PERIOD = 1s;
constexpr Seconds LONGEST_UPDATE_PERIOD = 24h;

// Reads the count, offset and difference at the moment of the call, so they must be stored before
// the page is opened.
QString pageUrl(const ApplicationVO& appVO)
{
    return Config::ZEPTA_NEWSFEED_PATH + '?' +
           formEncoded({{"guid", appVO.getUsername()},
                        {"count", appVO.galleryCount()},
                        {"offset", appVO.galleryOffset()},
                        {"diff", numberText(appVO.galleryDifference())},
                        {"debug", Config::DEBUG ? "true" : "false"}});
}

} // namespace

NewsfeedContent::NewsfeedContent(Commander& pCommander, Navigation& pController)
    : AbstractContent(pCommander, pController),
      _page(make<WebPage>(commander.device().webViews, scheduler, QSizeF(appVO.stageWidth, sectionHeight()).toSize())),
      _assetloader(commander.device().http, commander.device().decoder, scheduler, appVO.pictureCache)
{
    _page->on(WebView::NAVIGATION_CANCELLED, [this](const QString& location) { onChanging(location); });
    _assetloader.on(ApplicationEvent::ON_ASSETLOADER_COMPLETE, [this] { onImageLoadEnded(); });
}

void NewsfeedContent::layout()
{
    addBackground();
    controller.onSectionLayout();
}

// A visit that ended before the first batch came leaves _firstBatchLoaded false, so the next one
// starts over with a fresh count. A batch that came while the section was off screen sets the
// flag, and the kept page is used.
void NewsfeedContent::displayExtraContent()
{
    _onScreen = true;
    commander.mainMenue().hideNotification(BarButton::newsfeed);
    commander.mainMenue().disableByIndex({PLUS_BUTTON});
    addChild(_page);
    if (_firstBatchLoaded)
        returnToPage();
    else
        fetchGalleryCountData();
}

void NewsfeedContent::removeContent()
{
    // Cleared before anything else, because page messages and picture loads may still arrive and
    // their handlers check it.
    _onScreen = false;
    _swap.cancel();
    _checkForNewsfeedUpdates.cancel();
    _loaderContainer.reset();
    _webViewOpen = false;
    if (_page->isLive())
        _page->fadeOut([this] { onRemove(); });
    else
        remove();
}

void NewsfeedContent::fetchGalleryCountData()
{
    disposeOfPage();
    _loaderContainer = add<NewsfeedLoader>(commander);
    visit += commander.device().http.get(galleryCountUrl(commander.random()),
                                         [this](const HttpReply& reply) { onCountDataLoaded(reply); });
}

// Three outcomes: a count is stored and the page opened; a failed request opens the page with the
// count known so far; a reply that succeeded but holds no count ends here, with the loading screen
// still up.
void NewsfeedContent::onCountDataLoaded(const HttpReply& reply)
{
    if (const std::optional<QString> count = galleryCountOf(reply)) {
        // A stored 120 and a new 125 give 5 unseen. A smaller count, or a NaN from the
        // subtraction, fails the comparison below and is stored as 0.
        const double unseen = toNumber(*count) - toNumber(appVO.galleryCount());
        appVO.galleryLoadedCount = *count;
        appVO.setGalleryCount(*count);
        appVO.setGalleryDifference(unseen > 0 ? unseen : 0);
    } else if (reply.ok) {
        return; // Something other than the site has answered, such as the login page of a public network.
    }
    loadNewsFeed();
}

void NewsfeedContent::loadNewsFeed()
{
    commander.newsfeedReloadWaiting = false;
    // The page speaks by navigating, so its navigations are cancelled and their addresses go to
    // onChanging.
    _page->open(pageUrl(appVO), WebView::Navigation::cancelled);
}

void NewsfeedContent::returnToPage()
{
    commander.loadUserGalleryCount();
    restartUpdateTimer();
    if (!_page->hasSnapshot()) {
        _webViewOpen = true;
        _page->showLive();
        return;
    }
    _page->setAlpha(0);
    _page->tweenTo(scheduler, {.alpha = 1}, {.duration = Config::DEFAULT_TWEEN_DURATION});
    // Waits until the snapshot has faded in before the live page takes its place.
    _swap = scheduler.after(Config::DEFAULT_TWEEN_DURATION, [this] { revokeWebView(); });
}

void NewsfeedContent::revokeWebView()
{
    // If the live page is opened by another call during the fade, the pending call from
    // returnToPage finds _webViewOpen set and stops here.
    if (_webViewOpen || !_onScreen || !_firstBatchLoaded)
        return;
    _webViewOpen = true;
    _page->showLive();
    commander.lock();
    _swap = scheduler.after(SNAPSHOT_DELAY, [this] {
        _page->removeSnapshot();
        commander.unlock();
    });
}

// Clearing _firstBatchLoaded makes the next visit load the page from the start.
void NewsfeedContent::disposeOfPage()
{
    _page->close();
    _page->removeSnapshot();
    _webViewOpen = false;
    _firstBatchLoaded = false;
}

void NewsfeedContent::updateInterval()
{
    // The value is the site's: NaN where it gave none, and at 0 the app would ask it without a pause.
    if (!(appVO.newsfeedUpdateInterval > 0))
        return;
    // The site's value is in milliseconds: 30000 gives 30 s, while 500 gives half a second and is
    // raised to 1 s.
    _updatePeriod =
        std::clamp(Seconds(appVO.newsfeedUpdateInterval / 1000), SHORTEST_UPDATE_PERIOD, LONGEST_UPDATE_PERIOD);
    // A timer that is not running is left alone; the next start uses the new period.
    if (_checkForNewsfeedUpdates)
        restartUpdateTimer();
}

void NewsfeedContent::restartUpdateTimer()
{
    _checkForNewsfeedUpdates = scheduler.every(_updatePeriod, [this] { commander.loadUserGalleryCount(); });
}

void NewsfeedContent::showStageWebviewNotification(const QString& type, const QJsonObject& params)
{
    _page->runScript(bridge::notificationScript(type, params));
}

// Messages are read off screen as well, since the page outlives a visit. Offset and difference are
// stored even then, and Noise matches no branch.
void NewsfeedContent::onChanging(const QString& location)
{
    const bridge::Message message = bridge::readMessage(location);
    if (const auto* tap = std::get_if<bridge::ImageTap>(&message))
        initShareMenueOpen(*tap);
    else if (const auto* offset = std::get_if<bridge::Offset>(&message))
        appVO.setGalleryOffset(offset->value);
    else if (const auto* difference = std::get_if<bridge::Difference>(&message))
        countAsSeen(difference->amount);
    else if (std::holds_alternative<bridge::PageError>(message))
        newsfeedLoadFailed();
    else if (std::holds_alternative<bridge::BatchLoaded>(message))
        handleWebViewLoad();
}

void NewsfeedContent::initShareMenueOpen(const bridge::ImageTap& tap)
{
    // In any other section these values describe the user's own creation.
    if (!_onScreen)
        return;
    _tapped = tap;
    appVO.drupalImageFileURL = tap.image;
    appVO.drupalFileURL = tap.url;
    appVO.drupalFileNID = tap.nid;
    appVO.currentFileURL = tap.url;
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("newsfeed_image_clicked", tap.url));
    // A further tap while the page is being covered still updates the values above, but must not
    // open the menu a second time.
    if (!_webViewOpen)
        return;

    _webViewOpen = false;
    _swap.cancel();
    // Held until openShareMenue, which runs once the page is covered.
    commander.lock();
    _page->cover([this] { openShareMenue(); });
}

void NewsfeedContent::openShareMenue()
{
    dispatch(ApplicationEvent::OPEN_SHAREMENU);
    commander.unlock();
}

// A count of 120 and 3 submissions give 123. If the sum is no valid count, the stored one stays,
// but the difference is cleared all the same.
void NewsfeedContent::countAsSeen(double submissions)
{
    if (const double seen = toNumber(appVO.galleryCount()) + submissions; isCount(seen))
        appVO.setGalleryCount(numberText(seen));
    appVO.setGalleryDifference(0);
}

void NewsfeedContent::newsfeedLoadFailed()
{
    _swap.cancel();
    disposeOfPage();
    // Skipped while another section change is under way, so that it is not overridden.
    if (_onScreen && !controller.isChangingSection())
        commander.changeSection(Section::home);
}

void NewsfeedContent::handleWebViewLoad()
{
    // The flag is set even off screen, which is how the next visit knows that the page is ready.
    // Later batches stop here.
    if (std::exchange(_firstBatchLoaded, true) || !_onScreen)
        return;
    commander.lock();
    _loaderContainer->tweenTo(scheduler, {.alpha = 0}, {.duration = Config::DEFAULT_TWEEN_DURATION});
    _swap = scheduler.after(Config::DEFAULT_TWEEN_DURATION + REVEAL_DELAY, [this] { addWebView(); });
}

void NewsfeedContent::addWebView()
{
    _webViewOpen = true;
    _page->showLive();
    // The loader goes only after the live page is shown, and the member is emptied in the same
    // step.
    removeChild(*std::exchange(_loaderContainer, nullptr));
    appVO.setGalleryDifference(0);
    restartUpdateTimer();
    // Pairs with the lock taken in handleWebViewLoad.
    commander.unlock();
}

void NewsfeedContent::loadCurrentNewsfeedImage()
{
    // Set before the load starts, so that a load which ends at once is not ignored. The width is
    // rounded up: 320.5 asks for 321.
    _imageWanted = true;
    _assetloader.loadNewsfeedImageForShop(_tapped.image, static_cast<int>(std::ceil(appVO.stageWidth)));
}

void NewsfeedContent::onImageLoadEnded()
{
    // The wish is used up here, so a later completion sends nothing unless a picture has been
    // asked for again.
    if (!std::exchange(_imageWanted, false) || !_onScreen)
        return;
    // The completion event does not tell success from failure; a null picture does.
    if (!_assetloader.picture(_tapped.image).isNull())
        return dispatch(ApplicationEvent::ON_NEWSFEED_IMAGE_LOADED);
    commander.hideOverlay();
    commander.showError(ErrorCode::shop_error);
}

Ref<Bitmap> NewsfeedContent::getCurrentImage() const
{
    return make<Bitmap>(_assetloader.picture(_tapped.image));
}

} // namespace zepta

/// The first section: the site's page of the latest submissions. The page is loaded once and kept between visits.
#pragma once

#include "services/AssetLoaderManager.h"
#include "settings/Config.h"
#include "share/PageBridge.h"
#include "shell/AbstractContent.h"
#include "shell/ImageSource.h"

namespace zepta {

class WebPage;

/// A tap on a creation sends OPEN_SHAREMENU.
class NewsfeedContent : public AbstractContent, public ImageSource {
public:
    NewsfeedContent(Commander& pCommander, Navigation& pController);

    void layout() override;
    void displayExtraContent() override;
    void removeContent() override;

    /// Takes over the site's period between two looks at the gallery count, if it named one.
    void updateInterval();
    void showStageWebviewNotification(const QString& type, const QJsonObject& params);
    /// Shows the live page again in place of its snapshot.
    void revokeWebView();
    bool webViewOpen() const { return _webViewOpen; }

    /// Fetches the tapped creation, and ends in ON_NEWSFEED_IMAGE_LOADED or in the error section...
    void loadCurrentNewsfeedImage();
    /// ...unless given up. The picture may still come into the cache.
    void giveUpCurrentNewsfeedImage() { _imageWanted = false; }
    Ref<Bitmap> getCurrentImage() const override;
    /// As the page reported them.
    double getCurrentImageWidth() const override { return _tapped.width; }
    double getCurrentImageHeight() const override { return _tapped.height; }

private:
    void fetchGalleryCountData();
    void onCountDataLoaded(const HttpReply& reply);
    void loadNewsFeed();
    void returnToPage();
    void disposeOfPage();
    void restartUpdateTimer();
    void onImageLoadEnded();

    /// Acts on what the page says with a navigation.
    void onChanging(const QString& location);
    void initShareMenueOpen(const bridge::ImageTap& tap);
    void openShareMenue();
    void countAsSeen(double submissions);
    void newsfeedLoadFailed();
    void handleWebViewLoad();
    void addWebView();

    Ref<WebPage> _page;
    Ref<Node> _loaderContainer;
    bool _onScreen = false; ///< From the end of the fade-in to the start of the exit.
    bool _webViewOpen = false;
    bool _firstBatchLoaded = false;
    bool _imageWanted = false;
    Handle _swap; ///< The next step between loading screen, snapshot and live page.

    Seconds _updatePeriod = Config::NEWSFEED_UPDATE_INTERVAL;
    Handle _checkForNewsfeedUpdates;

    bridge::ImageTap _tapped{};
    AssetLoaderManager _assetloader;
};

} // namespace zepta

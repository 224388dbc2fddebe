/// Downloads pictures ahead of their use, into the cache that all loaders share.
#pragma once

#include "platform/device/Http.h"
#include "platform/device/ImageDecoder.h"
#include "platform/media/ImageCodec.h"
#include "platform/scene/EventSource.h"
#include "platform/time/Scheduler.h"
#include "vo/PictureCache.h"
#include "vo/ShopProductVO.h"

#include <deque>
#include <map>

namespace zepta {

/// What is under way is not fetched again, nor what is cached, except in a debug build. What failed is. The pictures
/// are fetched and decoded one at a time, in the order asked for. A picture that is too large to decode or to keep
/// counts as done, without one in the cache.
///
/// Sends ON_ASSETLOADER_PROGRESS, an ON_ASSETLOADER_CHILD_ event for each download, ON_ASSETLOADER_ERROR for each
/// picture that could not be fetched or is no picture, and ON_ASSETLOADER_COMPLETE once nothing is pending, all of them
/// after the call that asked has returned.
class AssetLoaderManager : public EventSource {
public:
    AssetLoaderManager(Http& http, ImageDecoder& decoder, Scheduler& scheduler, PictureCache& cache);

    /// The products' photos and overlays are decoded no wider than `shownWidth`, the width of the cards.
    void loadShopItems(const ShopProducts& products, int shownWidth);
    /// True when every photo and overlay of the products is in the cache, or failed at its last try here. The cache may
    /// have let some go for newer ones.
    bool hasShopItems(const ShopProducts& products) const;
    /// Decoded to fit a square of twice `stageWidth`. The shop shows the creation, and takes the order's snapshot of
    /// it, on a card narrower than the stage; a print area that stretches or turns it may need some room beyond that,
    /// and more would only take memory, which a creation at full size can take beyond what the cache keeps.
    void loadNewsfeedImageForShop(const QString& address, int stageWidth);

    /// Null unless the address has been loaded, by any loader.
    QImage picture(const QString& address) const { return _cache.value(address); }

private:
    struct Download {
        bool pending = false;
        Handle work; ///< the request, then the decode, once its turn has come
        DecodeOptions decoding;
        double progress = 1;
        bool failed = false;
    };

    void enqueue(const QString& address, const DecodeOptions& decoding);
    /// As many as may be in hand at once.
    void fetchMore();
    void onReply(const QString& address, const HttpReply& reply);
    void finish(const QString& address, DecodedImage decoded);
    void start();
    void reportProgress();
    void completeIfDone();

    Http& _http;
    ImageDecoder& _decoder;
    Scheduler& _scheduler;
    PictureCache& _cache;
    std::map<QString, Download> _queue;
    /// Pending, and not yet fetched, first come first.
    std::deque<QString> _toFetch;
    int _inHand = 0;
    Handle _starting;
};

} // namespace zepta

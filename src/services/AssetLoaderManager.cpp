#include "services/AssetLoaderManager.h"

#include "events/ApplicationEvent.h"
#include "platform/device/Http.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

#include <algorithm>
#include <limits>

namespace zepta {

AssetLoaderManager::AssetLoaderManager(Http& http, ImageDecoder& decoder, Scheduler& scheduler, PictureCache& cache)
    : _http(http), _decoder(decoder), _scheduler(scheduler), _cache(cache)
{
}

namespace {

/// Pictures fetched or decoded at once. Each holds its file until its decode ends, and a progressive JPEG of 120
/// megapixels takes twenty times its file again to decode, which leaves no room for a second file beside it.
constexpr int IN_HAND_AT_ONCE = 1;

QStringList picturesOf(const ShopProducts& products)
{
    QStringList addresses;
    for (const auto& product : products) {
        for (const QString& address : {product->imageUrl, product->imageOverlayUrl}) {
            if (!address.isEmpty())
                addresses.push_back(address);
        }
    }
    return addresses;
}

} // namespace

void AssetLoaderManager::loadShopItems(const ShopProducts& products, int shownWidth)
{
    // A card shows its photo at its own width, whatever the height; a photo is never made larger than it is.
    const DecodeOptions onCard{.fitWithin = {std::max(shownWidth, 1), std::numeric_limits<int>::max() / 2}};
    for (const QString& address : picturesOf(products))
        enqueue(address, onCard);
    start();
}

bool AssetLoaderManager::hasShopItems(const ShopProducts& products) const
{
    return std::ranges::all_of(picturesOf(products), [this](const QString& address) {
        const auto tried = _queue.find(address);
        return _cache.contains(address) || (tried != _queue.end() && tried->second.failed);
    });
}

void AssetLoaderManager::loadNewsfeedImageForShop(const QString& address, int stageWidth)
{
    const int side = 2 * std::max(stageWidth, 1);
    enqueue(address, {.fitWithin = {side, side}});
    start();
}

void AssetLoaderManager::enqueue(const QString& address, const DecodeOptions& decoding)
{
    Download& download = _queue[address];
    if (download.pending || (_cache.contains(address) && !Config::DEBUG))
        return;
    download = {.pending = true, .decoding = decoding, .progress = 0};
    _toFetch.push_back(address);
    fetchMore();
}

void AssetLoaderManager::fetchMore()
{
    while (_inHand < IN_HAND_AT_ONCE && !_toFetch.empty()) {
        const QString address = _toFetch.front();
        _toFetch.pop_front();
        Download& download = _queue[address];
        ++_inHand;
        download.work = _http.getFile(
            address, [this, address](const HttpReply& reply) { onReply(address, reply); },
            [this, &download](double share) {
                download.progress = share;
                reportProgress();
            });
    }
}

void AssetLoaderManager::start()
{
    // There may be nothing to wait for.
    _starting = _scheduler.after(0s, [this] { completeIfDone(); });
}

void AssetLoaderManager::onReply(const QString& address, const HttpReply& reply)
{
    if (!reply.ok)
        return finish(address, {.error = reply.error});
    Download& download = _queue[address];
    download.work = _decoder.decode(reply.body, download.decoding,
                                    [this, address](DecodedImage decoded) { finish(address, std::move(decoded)); });
}

void AssetLoaderManager::finish(const QString& address, DecodedImage decoded)
{
    if (decoded && !_cache.insert(address, decoded.image, decoded.storedSize))
        decoded = {.error = "The picture is too large to keep", .tooLarge = true};
    // Kept until the events are out, since the work that calls may be its own.
    const Download finished = std::exchange(_queue[address], {.failed = !decoded});
    --_inHand;
    if (decoded.tooLarge)
        qInfo("The picture %s is left out: %s", qPrintable(address), qPrintable(decoded.error));

    reportProgress();
    dispatch(decoded ? ApplicationEvent::ON_ASSETLOADER_CHILD_COMPLETE : ApplicationEvent::ON_ASSETLOADER_CHILD_FAIL,
             address);
    if (!decoded && !decoded.tooLarge)
        dispatch(ApplicationEvent::ON_ASSETLOADER_ERROR, decoded.error);
    fetchMore();
    completeIfDone();
}

void AssetLoaderManager::reportProgress()
{
    // The sizes are not known in advance, so all downloads count alike.
    double done = 0;
    for (const auto& [address, download] : _queue)
        done += download.progress;
    dispatch(ApplicationEvent::ON_ASSETLOADER_PROGRESS, done / static_cast<double>(_queue.size()));
}

void AssetLoaderManager::completeIfDone()
{
    if (std::ranges::any_of(_queue, [](const auto& entry) { return entry.second.pending; }))
        return;
    _starting.cancel();
    dispatch(ApplicationEvent::ON_ASSETLOADER_COMPLETE);
}

} // namespace zepta

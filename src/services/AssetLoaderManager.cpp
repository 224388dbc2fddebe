#include "services/AssetLoaderManager.h"

#include "events/ApplicationEvent.h"
#include "platform/device/Http.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

#include <algorithm>
#include <limits>

namespace zepta {

AssetLoaderManager::AssetLoaderManager(Http& http, Scheduler& scheduler, PictureCache& cache)
    : _http(http), _scheduler(scheduler), _cache(cache)
{
}

namespace {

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
    // A card shows its photo at its own width, whatever the height; a photo is never made larger than it is. Each is
    // decoded on the one thread, between taps, so one that would take long is left out.
    const DecodeOptions onCard{.fitWithin = {std::max(shownWidth, 1), std::numeric_limits<int>::max() / 2},
                               .maxPixelsInAMoment = DECODED_IN_A_MOMENT};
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
    if (download.request || (_cache.contains(address) && !Config::DEBUG))
        return;
    download.progress = 0;
    download.request = _http.getFile(
        address, [this, address, decoding](const HttpReply& reply) { onReply(address, decoding, reply); },
        [this, &download](double share) {
            download.progress = share;
            reportProgress();
        });
}

void AssetLoaderManager::start()
{
    // There may be nothing to wait for.
    _starting = _scheduler.after(0s, [this] { completeIfDone(); });
}

void AssetLoaderManager::onReply(const QString& address, const DecodeOptions& decoding, const HttpReply& reply)
{
    // Replies that arrive together would be decoded back to back, and a tap would wait for all of them.
    _arrived.push_back({address, decoding, reply});
    if (!_decoding)
        _decoding = _scheduler.after(0s, [this] { decodeNext(); });
}

void AssetLoaderManager::decodeNext()
{
    const auto [address, decoding, reply] = std::move(_arrived.front());
    _arrived.pop_front();
    DecodedImage decoded = reply.ok ? decodeImage(reply.body, decoding) : DecodedImage{.error = reply.error};
    // Due after this decode, and so on a later turn than the one that ran it.
    _decoding = _arrived.empty() ? Handle() : _scheduler.after(0s, [this] { decodeNext(); });
    if (decoded && !_cache.insert(address, decoded.image, decoded.storedSize))
        decoded = {.error = "The picture is too large to keep"};
    const Download finished = std::exchange(_queue[address], {.failed = !decoded});

    reportProgress();
    dispatch(decoded ? ApplicationEvent::ON_ASSETLOADER_CHILD_COMPLETE : ApplicationEvent::ON_ASSETLOADER_CHILD_FAIL,
             address);
    if (!decoded)
        dispatch(ApplicationEvent::ON_ASSETLOADER_ERROR, decoded.error);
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
    if (std::ranges::any_of(_queue, [](const auto& entry) { return bool(entry.second.request); }))
        return;
    _starting.cancel();
    dispatch(ApplicationEvent::ON_ASSETLOADER_COMPLETE);
}

} // namespace zepta

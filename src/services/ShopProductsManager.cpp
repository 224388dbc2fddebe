/*
 * Requests the product list, turns the JSON reply into product objects sorted for display, and
 * reports the result as an event. A single request runs at a time, and its handle doubles as the
 * busy flag. The reading is all or nothing: one bad entry empties the list, which then counts as a
 * load error.
 */
#include "services/ShopProductsManager.h"

#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "platform/device/Http.h"
#include "settings/Config.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace zepta {

namespace {

void take(const QJsonValue& value, QString& field)
{
    // A value that is not set leaves the field at the default that the product was created with.
    if (json::isSet(value))
        field = json::text(value);
}

void take(const QJsonValue& value, double& field)
{
    if (json::isSet(value))
        field = json::number(value);
}

/// Null for an entry that cannot be read.
std::shared_ptr<ShopProductVO> readProduct(const QJsonValue& entry)
{
    // Sizes come as one text parted by commas. Any other kind of value makes the entry unreadable,
    // while a missing one is accepted.
    const QJsonValue size = entry["size"];
    if (!entry.isObject() || (json::isSet(size) && !size.isString()))
        return nullptr;

    auto product = std::make_shared<ShopProductVO>();
    take(entry["title"], product->title);
    take(entry["price"], product->price);
    take(entry["nid"], product->nid);
    take(entry["description"], product->description);
    take(entry["imageUrl"], product->imageUrl);
    take(entry["imageOverlayUrl"], product->imageOverlayUrl);
    take(entry["category"], product->category);
    take(entry["display_order"], product->displayOrder);
    take(entry["x"], product->x);
    take(entry["y"], product->y);
    take(entry["rotation"], product->rotation);
    take(entry["areawidth"], product->areawidth);
    take(entry["areaheight"], product->areaheight);
    product->minWidth = toInteger(json::number(entry["min_width"]));
    if (json::isSet(size))
        product->sizes = size.toString().split(',');
    const QJsonValue hidden = entry["hidden"];
    // The flag may arrive as the text "1" or as the number 1.
    product->hidden = hidden.isString() ? hidden.toString() == "1" : json::number(hidden) == 1;
    return product;
}

/// A product whose order is no number goes last.
double rankOf(const std::shared_ptr<ShopProductVO>& product)
{
    const double order = toNumber(product->displayOrder);
    // NaN compares false with everything and would break the ordering that the sort relies on.
    // Infinity keeps it valid.
    return std::isnan(order) ? std::numeric_limits<double>::infinity() : order;
}

/// Empty for a reply that cannot be read in full.
ShopProducts readProducts(const QByteArray& body)
{
    // A body that is no JSON array gives no entries, and so an empty list.
    const QJsonArray entries = json::parse(body).value_or(QJsonValue()).toArray();
    ShopProducts products;
    for (const auto& entry : entries) {
        products.push_back(readProduct(entry));
        if (!products.back())
            return {};
    }
    // Stable, so products of equal rank keep the order of the reply.
    std::ranges::stable_sort(products, {}, rankOf);
    return products;
}

} // namespace

void ShopProductsManager::get()
{
    if (!isGettingData())
        _request = _http.get(Config::DRUPAL_PRODUCTS_PATH_GET, [this](const HttpReply& reply) { onReply(reply); });
}

void ShopProductsManager::onReply(const HttpReply& reply)
{
    // Taken out of the member before the events, so that a listener can call get() again at once
    // instead of finding a request still running.
    const Handle finished = std::move(_request);
    // A failed request keeps the earlier products; a successful but unreadable reply clears them.
    if (reply.ok)
        _products = readProducts(reply.body);
    if (reply.ok && !_products.empty())
        dispatch(ApplicationEvent::ON_PRODUCTS_DATA_LOADED, _products);
    else
        dispatch(ApplicationEvent::ON_PRODUCTS_DATA_LOAD_ERROR);
}

} // namespace zepta

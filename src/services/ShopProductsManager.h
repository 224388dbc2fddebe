/// Fetches the print shop's product list.
#pragma once

#include "platform/scene/EventSource.h"
#include "vo/ShopProductVO.h"

namespace zepta {

class Http;
struct HttpReply;

/// Every request ends in ON_PRODUCTS_DATA_LOADED, with at least one product, or in ON_PRODUCTS_DATA_LOAD_ERROR.
class ShopProductsManager : public EventSource {
public:
    explicit ShopProductsManager(Http& http) : _http(http) {}

    /// Does nothing while a request is running.
    void get();
    bool isGettingData() const { return bool(_request); }

    /// From the last reply, in display order, hidden products included.
    const ShopProducts& products() const { return _products; }

private:
    void onReply(const HttpReply& reply);

    Http& _http;
    Handle _request;
    ShopProducts _products;
};

} // namespace zepta

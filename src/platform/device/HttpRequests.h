/// Requests that may overlap. Each is forgotten when its reply comes, and those still open end with this object.
#pragma once

#include "platform/device/Http.h"

#include <list>

namespace zepta {

class HttpRequests {
public:
    explicit HttpRequests(Http& http) : _http(http) {}
    HttpRequests(const HttpRequests&) = delete;
    HttpRequests& operator=(const HttpRequests&) = delete;

    void get(const QString& url, Http::OnReply onReply) { send({.url = url}, std::move(onReply)); }

    void post(const QString& url, const QByteArray& body, Http::OnReply onReply)
    {
        send({.method = HttpRequest::Method::post, .url = url, .body = body}, std::move(onReply));
    }

private:
    void send(HttpRequest request, Http::OnReply onReply)
    {
        const auto place = _open.emplace(_open.end());
        auto finish = [this, place, onReply = std::move(onReply)](const HttpReply& reply) {
            _open.erase(place);
            onReply(reply);
        };
        *place = _http.send(std::move(request), std::move(finish), {});
    }

    Http& _http;
    std::list<Handle> _open;
};

} // namespace zepta

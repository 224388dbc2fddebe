/// Talks HTTP and HTTPS. Every request ends in exactly one reply, after `send` has returned, unless it is cancelled.
#pragma once

#include "platform/data/Form.h"
#include "platform/data/Json.h"
#include "platform/time/Handle.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zepta {

/// A multipart form with one file.
struct HttpUpload {
    Form fields;
    QString fileField;
    QString fileName;
    QByteArray fileBytes;
};

struct HttpRequest {
    enum class Method : std::uint8_t { get, head, post };

    Method method = Method::get;
    QString url;
    QByteArray body;                  ///< A POST sends it as application/x-www-form-urlencoded...
    std::optional<HttpUpload> upload; ///< ...or this in its place.
    /// A picture, which may take as long as it keeps coming at a sensible rate, like an upload. Any other reply, such
    /// as JSON or a count, has a short deadline.
    bool isFile = false;
};

struct HttpReply {
    static HttpReply failure(const QString& error) { return {.error = error}; }

    /// None when the request failed or the body is no JSON.
    std::optional<QJsonValue> json() const { return ok ? json::parse(body) : std::nullopt; }

    bool ok = false; ///< False when the transfer failed or the status is an error.
    QByteArray body;
    QString error;
};

class Http {
public:
    using OnReply = std::function<void(const HttpReply&)>;
    /// The share, 0 to 1, of an upload that is sent, or else of the reply that has arrived.
    using OnProgress = std::function<void(double)>;

    virtual ~Http() = default;

    /// A callback may drop the handle while it runs. A redirect is followed only within the request's own host, from
    /// http to https included; any other fails the request.
    virtual Handle send(HttpRequest request, OnReply onReply, OnProgress onProgress) = 0;

    Handle get(const QString& url, OnReply onReply, OnProgress onProgress = {});
    /// A GET of a picture.
    Handle getFile(const QString& url, OnReply onReply, OnProgress onProgress = {});
    Handle post(const QString& url, const QByteArray& body, OnReply onReply);
    Handle postForm(const QString& url, const Form& form, OnReply onReply);
    Handle upload(const QString& url, HttpUpload upload, OnReply onReply, OnProgress onProgress);

    /// Tells whether the address answers.
    Handle monitor(const QString& url, std::function<void(bool available)> onStatus);
};

/// True for a well-formed http or https address, the only kinds that the app loads.
bool isWebAddress(const QString& url);

} // namespace zepta

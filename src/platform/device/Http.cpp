/*
 * Shapes each kind of request and passes it to the virtual `send`, whose handle goes back to the
 * caller. `postForm` takes the way through `post`.
 */
#include "platform/device/Http.h"

#include <QUrl>

namespace zepta {

using Method = HttpRequest::Method;

Handle Http::get(const QString& url, OnReply onReply, OnProgress onProgress)
{
    return send({.url = url}, std::move(onReply), std::move(onProgress));
}

Handle Http::getFile(const QString& url, OnReply onReply, OnProgress onProgress)
{
    return send({.url = url, .isFile = true}, std::move(onReply), std::move(onProgress));
}

Handle Http::post(const QString& url, const QByteArray& body, OnReply onReply)
{
    return send({.method = Method::post, .url = url, .body = body}, std::move(onReply), {});
}

Handle Http::postForm(const QString& url, const Form& form, OnReply onReply)
{
    // Percent-encoding leaves only ASCII, so the step to Latin-1 loses nothing.
    return post(url, formEncoded(form).toLatin1(), std::move(onReply));
}

Handle Http::upload(const QString& url, HttpUpload upload, OnReply onReply, OnProgress onProgress)
{
    return send({.method = Method::post, .url = url, .upload = std::move(upload)}, std::move(onReply),
                std::move(onProgress));
}

Handle Http::monitor(const QString& url, std::function<void(bool)> onStatus)
{
    // `ok` is also false for an error status, so a server that answers 404 counts as unavailable.
    auto onReply = [onStatus = std::move(onStatus)](const HttpReply& reply) { onStatus(reply.ok); };
    // HEAD asks for the status without the body.
    return send({.method = Method::head, .url = url}, std::move(onReply), {});
}

bool isWebAddress(const QString& url)
{
    const QUrl address(url);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "http" || address.scheme() == "https");
}

} // namespace zepta

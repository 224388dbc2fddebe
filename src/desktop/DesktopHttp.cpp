#include "desktop/DesktopHttp.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace zepta {
namespace {

QByteArray quoted(const QString& text)
{
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QHttpPart formPart(const QByteArray& disposition, const QByteArray& body)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; " + disposition);
    part.setBody(body);
    return part;
}

QNetworkReply* postUpload(QNetworkAccessManager& manager, const QNetworkRequest& target, const HttpUpload& upload)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : upload.fields)
        form->append(formPart("name=" + quoted(name), value.toUtf8()));
    QHttpPart file =
        formPart("name=" + quoted(upload.fileField) + "; filename=" + quoted(upload.fileName), upload.fileBytes);
    file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    form->append(file);

    QNetworkReply* reply = manager.post(target, form.get());
    form.release()->setParent(reply);
    return reply;
}

QNetworkReply* issue(QNetworkAccessManager& manager, const HttpRequest& request, std::chrono::milliseconds stall)
{
    QNetworkRequest target{QUrl(request.url)};
    target.setTransferTimeout(static_cast<int>(stall.count()));
    if (request.method == HttpRequest::Method::get)
        return manager.get(target);
    if (request.method == HttpRequest::Method::head)
        return manager.head(target);
    if (request.upload)
        return postUpload(manager, target, *request.upload);
    target.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager.post(target, request.body);
}

/// One request under way, owned by its handle.
class Transfer : public QObject, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(HttpLimits limits, Http::OnReply onReply, Http::OnProgress onProgress)
        : _limits(limits), _onReply(std::move(onReply)), _onProgress(std::move(onProgress))
    {
    }

    ~Transfer() override { release(); }

    void start(QNetworkAccessManager& manager, const HttpRequest& request)
    {
        if (!isWebAddress(request.url)) {
            finish(HttpReply::failure("Not a web address"));
            return;
        }
        _reply = issue(manager, request, _limits.stall);
        connect(_reply, request.upload ? &QNetworkReply::uploadProgress : &QNetworkReply::downloadProgress, this,
                &Transfer::onProgress);
        connect(_reply, &QNetworkReply::readyRead, this, &Transfer::onData);
        connect(_reply, &QNetworkReply::finished, this, &Transfer::onFinished);
    }

private:
    void onProgress(qint64 done, qint64 total)
    {
        const auto alive = shared_from_this();
        if (_onProgress && total > 0)
            _onProgress(std::min(1.0, static_cast<double>(done) / static_cast<double>(total)));
    }

    void onData()
    {
        _body += _reply->read(_limits.replyBytes + 1 - _body.size());
        if (_body.size() > _limits.replyBytes)
            finish(HttpReply::failure("The reply is too large"));
    }

    void onFinished()
    {
        if (_reply->error() == QNetworkReply::NoError)
            finish({.ok = true, .body = _body});
        else
            finish(HttpReply::failure(_reply->errorString()));
    }

    void finish(const HttpReply& reply)
    {
        const auto alive = shared_from_this();
        release();
        _onReply(reply);
    }

    void release()
    {
        _body.clear();
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            reply->disconnect(this);
            // Not at once: this may run inside one of the reply's own signals.
            QTimer::singleShot(0, reply, [reply] {
                reply->abort();
                reply->deleteLater();
            });
        }
    }

    HttpLimits _limits;
    Http::OnReply _onReply;
    Http::OnProgress _onProgress;
    QPointer<QNetworkReply> _reply;
    QByteArray _body;
};

} // namespace

Handle DesktopHttp::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    auto transfer = std::make_shared<Transfer>(_limits, std::move(onReply), std::move(onProgress));
    QTimer::singleShot(0, &_manager, [this, weak = std::weak_ptr(transfer), request = std::move(request)] {
        if (const auto wanted = weak.lock())
            wanted->start(_manager, request);
    });
    return Handle(transfer);
}

} // namespace zepta

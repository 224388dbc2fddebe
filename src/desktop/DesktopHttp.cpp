/*
 * Runs each HTTP request as a Transfer that the caller's handle keeps alive. send() queues the
 * start on the event loop; the transfer then issues the request, gathers the body from the reply's
 * signals and checks size, time and redirects as they come. Each ending goes through finish(),
 * which lets go of the reply before it calls onReply, so the callback runs at most once. Dropping
 * the handle destroys the transfer and aborts the request without a callback.
 */
#include "desktop/DesktopHttp.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace zepta {
namespace {

// Escapes what would end the quoted string or the header line early: a"b becomes "a%22b".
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

// The text fields go first and the file last, in one multipart body.
QNetworkReply* postUpload(QNetworkAccessManager& manager, const QNetworkRequest& target, const HttpUpload& upload)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : upload.fields)
        form->append(formPart("name=" + quoted(name), value.toUtf8()));
    QHttpPart file =
        formPart("name=" + quoted(upload.fileField) + "; filename=" + quoted(upload.fileName), upload.fileBytes);
    file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    form->append(file);

    // The reply reads the form while it sends, so the form has to live as long as the reply: the
    // pointer holds it until post() returns, then the reply owns it.
    QNetworkReply* reply = manager.post(target, form.get());
    form.release()->setParent(reply);
    return reply;
}

QNetworkReply* issue(QNetworkAccessManager& manager, const HttpRequest& request, std::chrono::milliseconds stall)
{
    QNetworkRequest target{QUrl(request.url)};
    // This timeout starts anew whenever bytes move, so it catches a stall; the time in all is the
    // deadline's affair.
    target.setTransferTimeout(static_cast<int>(stall.count()));
    // Qt now waits at each redirect until redirectAllowed is emitted, which leaves the choice to
    // onRedirected().
    target.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (request.method == HttpRequest::Method::get)
        return manager.get(target);
    if (request.method == HttpRequest::Method::head)
        return manager.head(target);
    if (request.upload)
        return postUpload(manager, target, *request.upload);
    target.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager.post(target, request.body);
}

/// Within the host of the request, on the same scheme and port, or up from http to https on the same port or on
/// https's own.
bool staysWithin(const QUrl& from, const QUrl& to)
{
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    const bool sameHost = from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && !to.host().isEmpty();
    const bool sameWay = from.scheme() == to.scheme() && from.port(0) == to.port(0);
    const bool upgrade = from.scheme() == "http" && to.scheme() == "https" &&
                         (to.port(httpsPort) == from.port(httpPort) || to.port(httpsPort) == httpsPort);
    return sameHost && (sameWay || upgrade);
}

/// One request under way, owned by its handle.
class Transfer : public QObject, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(HttpLimits limits, Http::OnReply onReply, Http::OnProgress onProgress)
        : _limits(limits), _onReply(std::move(onReply)), _onProgress(std::move(onProgress))
    {
    }

    // Not finish(): shared_from_this() throws in a destructor, and whoever dropped the handle
    // wants no answer.
    ~Transfer() override { release(); }

    void start(QNetworkAccessManager& manager, const HttpRequest& request)
    {
        if (!isWebAddress(request.url)) {
            finish(HttpReply::failure("Not a web address"));
            return;
        }
        // An upload counts as a file, so that its deadline grows with what it has sent.
        _isFile = request.isFile || request.upload.has_value();
        // Kept because each redirect is measured against the address first asked for.
        _address = QUrl(request.url);
        _reply = issue(manager, request, _limits.stall);
        _reply->setReadBufferSize(_limits.readAhead);
        // Has to run before armDeadline(), which reckons from it.
        _started.start();
        _deadline.setSingleShot(true);
        connect(&_deadline, &QTimer::timeout, this, &Transfer::onDeadline);
        armDeadline();

        connect(_reply, request.upload ? &QNetworkReply::uploadProgress : &QNetworkReply::downloadProgress, this,
                &Transfer::onProgress);
        if (request.upload)
            connect(_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent) { _moved = sent; });
        connect(_reply, &QNetworkReply::metaDataChanged, this, &Transfer::onHeaders);
        connect(_reply, &QNetworkReply::redirected, this, &Transfer::onRedirected);
        connect(_reply, &QNetworkReply::readyRead, this, &Transfer::onData);
        connect(_reply, &QNetworkReply::finished, this, &Transfer::onFinished);
    }

private:
    void onProgress(qint64 done, qint64 total)
    {
        // The callback may drop the handle, which would otherwise destroy this object in the
        // middle of the call. An unknown total is not positive and reports nothing.
        const auto alive = shared_from_this();
        if (_onProgress && total > 0)
            _onProgress(std::min(1.0, static_cast<double>(done) / static_cast<double>(total)));
    }

    /// A file's deadline moves on with every byte that it has moved.
    std::chrono::milliseconds timeLeft() const
    {
        using std::chrono::milliseconds;
        milliseconds allowed = _limits.replyDeadline;
        // With the default limits, 160,000 bytes moved at 16,000 a second add 10 seconds to the
        // 30, counted from the start. The maximum keeps a rate of zero from dividing by zero.
        if (_isFile)
            allowed = _limits.fileDeadline + milliseconds(_moved * 1000 / std::max<qint64>(_limits.fileRate, 1));
        return allowed - milliseconds(_started.elapsed());
    }

    void armDeadline()
    {
        using std::chrono::milliseconds;
        // A deadline already past still fires, a millisecond later, and a very long one stays
        // within the int that a timer takes.
        _deadline.start(std::clamp(timeLeft(), milliseconds(1), milliseconds(std::numeric_limits<int>::max())));
    }

    // The timer is not touched as bytes arrive. When it fires, the time is reckoned again: a file
    // that has earned 10 more seconds by then gets a timer for those.
    void onDeadline()
    {
        if (timeLeft() > std::chrono::milliseconds(0))
            armDeadline();
        else
            finish(HttpReply::failure(_isFile ? "The transfer is too slow" : "The site takes too long to answer"));
    }

    // Refuses early by the announced length. A reply that announces none passes here and is
    // counted in onData().
    void onHeaders()
    {
        const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > _limits.replyBytes)
            finish(HttpReply::failure("The reply is too large"));
    }

    void onRedirected(const QUrl& target)
    {
        // The reply already has the new address.
        if (staysWithin(_address, target))
            Q_EMIT _reply->redirectAllowed();
        else
            finish(HttpReply::failure("The site sent the request elsewhere"));
    }

    void onData()
    {
        // Asks for at most one byte over the limit: with a limit of 100 and 90 held, up to 11.
        // That byte proves the excess without the body growing further.
        _body += _reply->read(_limits.replyBytes + 1 - _body.size());
        if (_body.size() > _limits.replyBytes)
            finish(HttpReply::failure("The reply is too large"));
        else if (_isFile)
            _moved = _body.size();
    }

    // Qt reports HTTP error statuses and its own timeout as errors too, so these end as failures
    // with Qt's text.
    void onFinished()
    {
        if (_reply->error() == QNetworkReply::NoError)
            finish({.ok = true, .body = _body});
        else
            finish(HttpReply::failure(_reply->errorString()));
    }

    // The reply holds its own body, since release() empties _body before the callback sees it.
    void finish(const HttpReply& reply)
    {
        const auto alive = shared_from_this();
        release();
        _onReply(reply);
    }

    // May run twice, from finish() and then from the destructor: the second time the pointer is
    // already null.
    void release()
    {
        _deadline.stop();
        _body.clear();
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            // Comes before the abort, which emits finished() and would otherwise lead back into
            // onFinished().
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
    QUrl _address;
    bool _isFile = false;
    qint64 _moved = 0; ///< Of a file, up or down.
    QElapsedTimer _started;
    QTimer _deadline;
};

} // namespace

Handle DesktopHttp::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    auto transfer = std::make_shared<Transfer>(_limits, std::move(onReply), std::move(onProgress));
    // Started later, so that the callback cannot run before the caller has its handle. The weak
    // pointer leaves the handle as the owner: if it is dropped before then, nothing is sent.
    QTimer::singleShot(0, &_manager, [this, weak = std::weak_ptr(transfer), request = std::move(request)] {
        if (const auto wanted = weak.lock())
            wanted->start(_manager, request);
    });
    return Handle(transfer);
}

} // namespace zepta

#include "Server.h"

#include "Connection.h"
#include "Files.h"
#include "Page.h"
#include "Parts.h"

#include <QJsonObject>

#include <httplib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace zepta::site {
namespace {

using Outcome = httplib::Server::HandlerResponse;

/// For the requests that do not wait, however many others do.
constexpr size_t RESERVE_THREADS = 48;
constexpr size_t THREADS = RESERVE_THREADS + Server::WAITING_THREADS;
constexpr size_t FILE_PIECE = 64 << 10;

/// When the connection that a thread of the pool now serves was accepted.
thread_local Connection::Clock::time_point accepted;
/// The connection that this thread serves.
thread_local const Connection* serving = nullptr;

/// Lets the time that a connection waits for a thread count against its deadline, so that the clients that trickle
/// their requests, which wait among the others, are dropped as soon as a thread takes them up.
class Pool : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;

    void enqueue(std::function<void()> work) override
    {
        ThreadPool::enqueue([work = std::move(work), at = Connection::Clock::now()] {
            accepted = at;
            work();
        });
    }
};

/// The body's length as its header declares it, 0 without one; none when the header is no plain number or is given
/// more than once with different values (RFC 9112, 6.3). A number too large to count is the largest.
std::optional<uint64_t> declaredLength(const httplib::Request& in)
{
    std::optional<uint64_t> length;
    const auto [first, end] = in.headers.equal_range("Content-Length");
    for (auto header = first; header != end; ++header) {
        // A proxy may have joined repeated headers into one list.
        for (const QByteArray& item : QByteArray::fromStdString(header->second).split(',')) {
            const QByteArray digits = item.trimmed();
            if (digits.isEmpty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            uint64_t value = 0;
            if (std::from_chars(digits.cbegin(), digits.cend(), value).ec != std::errc())
                value = std::numeric_limits<uint64_t>::max();
            if (length && *length != value)
                return std::nullopt;
            length = value;
        }
    }
    return length.value_or(0);
}

/// A connection in memory, which holds a whole request and keeps what is written.
class Exchange : public httplib::Stream {
public:
    explicit Exchange(QByteArrayView request) : _unread(request) {}

    QByteArray written() const { return _written; }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override
    {
        const auto length = static_cast<qsizetype>(std::min(size, static_cast<size_t>(_unread.size())));
        std::copy_n(_unread.data(), length, data);
        _unread = _unread.sliced(length);
        return length;
    }
    ssize_t write(const char* data, size_t size) override
    {
        _written.append(data, static_cast<qsizetype>(size));
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    int socket() const override { return -1; }

private:
    QByteArrayView _unread;
    QByteArray _written;
};

/// Serves one request on each connection, which then is closed: an open connection would hold a thread and delay
/// the shutdown. The library's own connections know only a timeout for each read.
class Http : public httplib::Server {
    bool process_and_close_socket(int socket) override
    {
        Connection connection(socket, accepted);
        serving = &connection;
        bool closed = true;
        const bool served = process_request(connection, true, closed, [&connection](httplib::Request& in) {
            // A body of unknown length, which is refused, is let in for a while.
            connection.headersRead(declaredLength(in).value_or(std::numeric_limits<uint64_t>::max()));
        });
        serving = nullptr;
        return served;
    }

public:
    QByteArray exchange(QByteArrayView request)
    {
        // The library takes a server without a listening socket for one that is stopping, and then writes no body
        // from a provider, such as a picture's file. This one, which has none, stands in for a while.
        const int unbound = svr_sock_.exchange(std::numeric_limits<int>::max());
        Q_ASSERT(unbound == INVALID_SOCKET);
        Exchange connection(request);
        bool closed = true;
        process_request(connection, true, closed, nullptr);
        svr_sock_ = unbound;
        return connection.written();
    }
};

/// Why a request could not be read whole.
QString unreadable()
{
    return serving && serving->ranOutOfTime() ? "The request came too slowly, and was cut off."
                                              : "The request cannot be read.";
}

Request toRequest(const httplib::Request& in)
{
    Request request{.path = QString::fromStdString(in.path),
                    .capture = QString::fromStdString(in.matches.str(1)),
                    .body = QByteArray::fromRawData(in.body.data(), std::ssize(in.body))};
    for (const auto& [name, value] : in.params)
        request.fields.insert(QString::fromStdString(name), QByteArray::fromStdString(value));
    for (const auto& [name, part] : in.files)
        request.fields.insert(QString::fromStdString(name), QByteArray::fromStdString(part.content));
    return request;
}

void send(const Reply& reply, httplib::Response& out)
{
    out.status = static_cast<int>(reply.status);
    out.set_header("Cache-Control", reply.immutable ? "max-age=31536000, immutable" : "no-store");
    if (!reply.location.isEmpty())
        out.set_header("Location", reply.location.toStdString());
    if (reply.retryAfter)
        out.set_header("Retry-After", std::to_string(reply.retryAfter->count()));
    if (reply.diskFile) {
        // A piece at a time, so that no reply is held whole, however slowly its client reads.
        const auto provide = [file = reply.diskFile](size_t offset, size_t length, httplib::DataSink& sink) {
            std::array<char, FILE_PIECE> piece;
            const qint64 got = file->read(static_cast<qint64>(offset), piece.data(), std::min(length, piece.size()));
            return got > 0 && sink.write(piece.data(), got);
        };
        out.set_content_provider(reply.diskFile->size(), reply.type.toStdString(), provide);
    } else if (!reply.type.isEmpty()) {
        out.set_content(reply.body.constData(), reply.body.size(), reply.type.toStdString());
    }
}

Reply answer(const std::function<Reply()>& work)
{
    try {
        return work();
    } catch (const NoRoom& failure) {
        qWarning("zepta-site: %s", failure.what());
        return Reply::refusal(Status::insufficientStorage,
                              "The site has no room for this now. Please try again later.");
    } catch (const std::exception& failure) {
        qWarning("zepta-site: %s", failure.what());
        return Reply::refusal(Status::serverError, "The site has a problem of its own. Please try again later.");
    }
}

/// Sends a route's reply, a refusal in the route's form.
void sendFormed(ErrorForm form, const Reply& reply, httplib::Response& out)
{
    if (reply.problem.isEmpty()) {
        send(reply, out);
        return;
    }
    Reply formed = form(reply.status, reply.problem);
    formed.retryAfter = reply.retryAfter;
    send(formed, out);
}

httplib::Server::Handler route(ErrorForm form, Server::Handler handler)
{
    return [form, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        sendFormed(form, answer([&] { return handler(toRequest(in)); }), out);
    };
}

httplib::Server::HandlerWithContentReader partsRoute(ErrorForm form, QString folder, Server::Handler handler)
{
    return [form, folder = std::move(folder), handler = std::move(handler)](
               const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        const Reply reply = answer([&] {
            Parts parts(folder, in.get_header_value("Content-Type"));
            // Unless it takes the body for a form, the library hands it over as it comes, rather than keep in memory
            // what it cannot yet tell from a part.
            const_cast<httplib::Request&>(in).headers.erase("Content-Type");
            const bool whole = read([&](const char* data, size_t size) { return parts.append(data, size); });
            // A body that the disk could not keep is the site's trouble, not the client's.
            parts.checkKept();
            const auto fields = whole ? parts.fields() : std::nullopt;
            if (!fields)
                return Reply::refusal(Status::badRequest, unreadable());
            Request request = toRequest(in);
            request.fields.insert(*fields);
            return handler(request);
        });
        sendFormed(form, reply, out);
    };
}

/// Every reply is sent whole. The library would cut it up under the status 200, and copy it once for each range.
void ignoreRanges(const httplib::Request& in)
{
    const_cast<httplib::Request&>(in).ranges.clear();
}

/// The library reads no body of these.
bool takesNoBody(const httplib::Request& in)
{
    return in.method == "GET" || in.method == "HEAD";
}

/// A body can be measured before it is read only if it is plain and its length is declared.
bool isUnbounded(const httplib::Request& in)
{
    const bool encoded = in.has_header("Transfer-Encoding") || in.has_header("Content-Encoding");
    return encoded || !in.has_header("Content-Length");
}

QString describe(Status status)
{
    switch (status) {
    case Status::notFound:
        return Reply::notFound().problem;
    case Status::lengthRequired:
        return "The request needs a plain body of declared length.";
    case Status::tooLarge:
        return "The request is too large.";
    default:
        return unreadable();
    }
}

} // namespace

Reply jsonError(Status status, const QString& problem)
{
    return Reply::json(QJsonObject{{"error", problem}}, status);
}

Reply pageError(Status status, const QString& problem)
{
    Reply reply = page("problem", "Out of shape", {{"message", problem}});
    reply.status = status;
    return reply;
}

// The code passes through six hooks of the library, and relies on the order in which the library calls them for each
// connection:
//  1. The listening thread hands each connection to Pool::enqueue as soon as it has accepted it. A thread of the pool
//     later runs the task, which calls Http::process_and_close_socket on that same thread: so `accepted` holds the
//     time of this connection.
//  2. process_request reads the request line and headers through the Connection and parses a Range header (an
//     unreadable one it answers with 416 at once, through the error handler alone). Then it calls the callback of
//     process_and_close_socket, headersRead, which starts the clock of the body: before any byte of the body is read,
//     and before an interim reply to "Expect: 100-continue" is written.
//     A request that asks "Expect: 100-continue" then meets the expect handler, which refuses as refusesEarly does,
//     so that a body beyond its limit gets the final refusal instead of the interim reply.
//  3. The pre-routing handler, refusesEarly, comes next, for every request that reached step 2: before the body is
//     read and before the route is found. A body is thus refused by its declared length unread, and the ranges are
//     cleared before the reply would be cut up by them.
//  4. A partsRoute reads the body itself through its ContentReader; for any other POST the library has read the body
//     into the request before it calls the route.
//  5. Every reply whose status is 400 or more then passes through the error handler before it is written: a refusal
//     of the library's own, and a route's reply too, which is why a reply that has a body is left alone there.
//  6. process_and_close_socket returns, and the Connection's destructor reads what is left of a refused body before
//     it closes the socket.
// A new version of the library must keep this order, which the tests of the deadlines, refusals and ranges show.
Server::Server() : _http(std::make_unique<Http>())
{
    _http->new_task_queue = [] { return new Pool(THREADS); };
    _http->set_tcp_nodelay(true);
    _http->set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
        return refusesEarly(in, out) ? Outcome::Handled : Outcome::Unhandled;
    });
    // A client that waits for leave to send its body gets a refusal at once, rather than leave and then the refusal.
    _http->set_expect_100_continue_handler([this](const httplib::Request& in, httplib::Response& out) {
        constexpr int CONTINUE = 100;
        return refusesEarly(in, out) ? out.status : CONTINUE;
    });
    // Unlisted addresses are secrets, and the checkout's holds an e-mail address.
    _http->set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Referrer-Policy", "no-referrer"}});
    _http->set_error_handler(httplib::Server::Handler([this](const httplib::Request& in, httplib::Response& out) {
        if (!out.body.empty())
            return;
        const auto status = static_cast<Status>(out.status);
        send(formFor(in.path)(status, describe(status)), out);
    }));
}

Server::~Server() = default;

QByteArray Server::exchange(QByteArrayView request)
{
    return static_cast<Http&>(*_http).exchange(request);
}

void Server::get(const char* pattern, ErrorForm form, Handler handler)
{
    _gets.emplace_back(pattern, form);
    _http->Get(pattern, route(form, std::move(handler)));
}

void Server::post(const char* path, ErrorForm form, qint64 maxBody, Handler handler)
{
    _posts.insert(path, {form, maxBody});
    _http->Post(path, route(form, std::move(handler)));
}

void Server::postParts(const char* path, ErrorForm form, qint64 maxBody, const QString& folder, Handler handler)
{
    _posts.insert(path, {form, maxBody});
    _http->Post(path, partsRoute(form, folder, std::move(handler)));
}

bool Server::refusesEarly(const httplib::Request& in, httplib::Response& out) const
{
    ignoreRanges(in);
    const std::optional<uint64_t> length = declaredLength(in);
    if (!length) {
        out.status = static_cast<int>(Status::badRequest);
        return true;
    }
    if (takesNoBody(in))
        return false;
    if (isUnbounded(in)) {
        out.status = static_cast<int>(Status::lengthRequired);
        return true;
    }
    // No other route takes a body at all.
    const auto route = _posts.constFind(QString::fromStdString(in.path));
    const qint64 maxBody = in.method == "POST" && route != _posts.cend() ? route->maxBody : 0;
    if (*length <= static_cast<uint64_t>(maxBody))
        return false;
    out.status = static_cast<int>(maxBody > 0 ? Status::tooLarge : Status::notFound);
    return true;
}

ErrorForm Server::formFor(const std::string& path) const
{
    if (const auto post = _posts.constFind(QString::fromStdString(path)); post != _posts.cend())
        return post->form;
    // As the library matches them.
    const auto get =
        std::ranges::find_if(_gets, [&](const auto& route) { return std::regex_match(path, route.first); });
    return get == _gets.cend() ? pageError : get->second;
}

std::optional<int> Server::bind(const QString& host, int port)
{
    // In place of the library's SO_REUSEPORT, which would let two sites share a port unnoticed.
    int listener = -1;
    _http->set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    if (port == 0)
        port = _http->bind_to_any_port(host.toStdString());
    else if (!_http->bind_to_port(host.toStdString(), port))
        port = -1;
    _http->set_socket_options(nullptr);

    // The library's own backlog of five drops connections in a burst.
    if (port < 0 || ::listen(listener, SOMAXCONN) != 0)
        return std::nullopt;
    return port;
}

bool Server::run()
{
    return _http->listen_after_bind();
}

bool Server::clientHasGone()
{
    return serving && serving->clientHasGone();
}

bool Server::isRunning() const
{
    return _http->is_running();
}

void Server::stop()
{
    _http->stop();
}

} // namespace zepta::site

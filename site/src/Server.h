/// The HTTP server: hands requests to their routes, on many threads, and gives every refusal its route's form.
#pragma once

#include "Reply.h"
#include "Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace zepta::site {

/// Turns a refusal into the reply that a route's clients understand.
using ErrorForm = Reply (*)(Status status, const QString& problem);

Reply jsonError(Status status, const QString& problem);
Reply pageError(Status status, const QString& problem);

class Server {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// How many of the server's threads the handlers may hold while they wait, such as for memory. The server keeps
    /// others besides for every other request.
    static constexpr int WAITING_THREADS = 144;

    Server();
    ~Server();

    /// `pattern` is a regular expression for the whole path.
    void get(const char* pattern, ErrorForm form, Handler handler);
    /// A body larger than `maxBody` bytes is refused before it is read.
    void post(const char* path, ErrorForm form, qint64 maxBody, Handler handler);
    /// Like post(), for a multipart body, whose parts wait in a file in `folder` rather than in memory.
    void postParts(const char* path, ErrorForm form, qint64 maxBody, const QString& folder, Handler handler);

    /// Answers the port taken, which is any free one for 0. On failure errno tells why.
    std::optional<int> bind(const QString& host, int port);

    /// Serves until stop() is called from another thread; requests under way are finished first.
    bool run();
    bool isRunning() const;
    /// Does nothing unless the server is running.
    void stop();

    /// Answers one request, given whole as a client sends it, with all that the server would send back: on this
    /// thread, without a socket, and through the same code as a request on a connection, but for the connection's
    /// deadlines. Only for a server that is not bound; the fuzz target hands its requests to the routes this way.
    QByteArray exchange(QByteArrayView request);

    /// For a route's handler: whether the client of the request that this thread answers has gone, so that no reply
    /// would reach it. Never for a request without a connection.
    static bool clientHasGone();

private:
    struct PostRoute {
        ErrorForm form;
        qint64 maxBody;
    };

    /// Answers whether it refused the request, which it does before the body is read.
    bool refusesEarly(const httplib::Request& in, httplib::Response& out) const;
    /// The form of a refusal of a request to this path, which is that of a POST route to it, else that of the GET
    /// route that it matches, else that of a page.
    ErrorForm formFor(const std::string& path) const;

    std::unique_ptr<httplib::Server> _http;
    /// A POST can be refused before it reaches its route.
    QHash<QString, PostRoute> _posts;
    /// The patterns of the GET routes, in the order that the library tries them.
    std::vector<std::pair<std::regex, ErrorForm>> _gets;
};

} // namespace zepta::site

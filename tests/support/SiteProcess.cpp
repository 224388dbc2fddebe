#include "support/SiteProcess.h"

#include "support/ProcessStatus.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zepta {
namespace {

constexpr time_t PATIENCE_SECONDS = 60;
/// Runs a program as root of a user namespace of its own, with mounts of its own, which no other process sees.
const QStringList OWN_MOUNTS = {"unshare", "--user", "--map-root-user", "--mount"};

httplib::Client client(const QString& url)
{
    httplib::Client client(url.toStdString());
    client.set_read_timeout(PATIENCE_SECONDS);
    client.set_url_encode(false);
    return client;
}

httplib::Headers toHeaders(const SiteProcess::Fields& fields)
{
    httplib::Headers headers;
    for (const auto& [name, value] : fields.asKeyValueRange())
        headers.emplace(name.toStdString(), value.toStdString());
    return headers;
}

QByteArray encode(const SiteProcess::Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields.asKeyValueRange())
        pairs.append(name.toUtf8() + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

} // namespace

SiteProcess::Response SiteProcess::Response::of(const httplib::Result& result)
{
    if (!result)
        return {};
    Response response{result->status, QByteArray::fromStdString(result->body),
                      QString::fromStdString(result->get_header_value("Location"))};
    for (const auto& [name, value] : result->headers)
        response.headers.insert(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));
    return response;
}

QJsonValue SiteProcess::Response::json() const
{
    const auto document = QJsonDocument::fromJson(body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

SiteProcess::SiteProcess(QStringList options, qint64 picturesDisk)
    : _options(std::move(options)), _picturesDisk(picturesDisk)
{
    // A request that is refused before its body is sent must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start();
}

SiteProcess::~SiteProcess()
{
    kill();
}

QByteArray SiteProcess::multipartBody(const Parts& parts, const QByteArray& end)
{
    QByteArray body;
    for (const auto& [name, content] : parts)
        body += "--BOUNDARY\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + content + "\r\n";
    return body + "--BOUNDARY" + end;
}

QByteArray SiteProcess::uploadRequest(const QByteArray& file)
{
    const QByteArray body = multipartBody({{"effect_id", "space"}, {"Filedata", file}});
    return "POST /app/php/send_file_drupal.php HTTP/1.1\r\nHost: zepta.example\r\nConnection: close\r\n"
           "Content-Type: " +
           MULTIPART.toLatin1() + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QString SiteProcess::program()
{
    return ZEPTA_SITE_PROGRAM;
}

bool SiteProcess::stop()
{
    _process.terminate();
    return _process.waitForFinished() && _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

void SiteProcess::kill()
{
    _process.kill();
    _process.waitForFinished();
}

bool SiteProcess::canHaveOwnDisk()
{
    // Over a folder that every system has, seen so only in the namespace, which ends at once.
    const QStringList mount{"mount", "-t", "tmpfs", "zepta", QDir::tempPath()};
    return QProcess::execute(OWN_MOUNTS.first(), OWN_MOUNTS.sliced(1) + mount) == 0;
}

QString SiteProcess::ownDataPath(const QString& name) const
{
    return QString("/proc/%1/root%2").arg(_process.processId()).arg(dataPath(name));
}

void SiteProcess::start()
{
    const QString port = QString::number(QUrl(_url).port(0));
    const QStringList arguments = QStringList{"--data-dir", _folder.path(), "--port", port} + _options;
    if (_picturesDisk == 0) {
        _process.start(program(), arguments);
    } else {
        // The shell mounts the disk and then becomes the site, so that the site's process is this one.
        const QString mount =
            QString(R"(mkdir -p "$1/pictures" && mount -t tmpfs -o size=%1,mode=700 zepta "$1/pictures")"
                    R"( && shift && exec "$@")")
                .arg(_picturesDisk);
        _process.start(OWN_MOUNTS.first(), OWN_MOUNTS.sliced(1) +
                                               QStringList{"sh", "-c", mount, "sh", _folder.path(), program()} +
                                               arguments);
    }
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead())
            throw std::runtime_error("zepta-site did not start");
    }
    _url = _process.readLine().trimmed().split(' ').last();
}

qint64 SiteProcess::peakMemory() const
{
    const qint64 kilobytes = statusKilobytes(QString::number(_process.processId()), "VmHWM");
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

qint64 SiteProcess::ownMemory() const
{
    const qint64 kilobytes = statusKilobytes(QString::number(_process.processId()), "RssAnon");
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

struct SiteProcess::OwnMemory::Sampler {
    std::atomic<qint64> peak = 0;
    std::jthread thread;
};

SiteProcess::OwnMemory::OwnMemory(const SiteProcess& site) : _sampler(std::make_unique<Sampler>())
{
    _sampler->thread = std::jthread([sampler = _sampler.get(), &site](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            sampler->peak = std::max(sampler->peak.load(), site.ownMemory());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

SiteProcess::OwnMemory::~OwnMemory() = default;

qint64 SiteProcess::OwnMemory::peak() const
{
    return _sampler->peak;
}

SiteProcess::Response SiteProcess::get(QString address, const Fields& query, const Fields& headers) const
{
    address.remove(_url);
    if (!query.isEmpty())
        address += '?' + encode(query);
    return Response::of(client(_url).Get(address.toStdString(), toHeaders(headers)));
}

SiteProcess::Response SiteProcess::post(const QString& path, const QByteArray& body, const Fields& headers,
                                        const QString& type) const
{
    // Sent from where it is, since many clients may send the same large body at once.
    const auto provide = [&body](size_t offset, size_t length, httplib::DataSink& sink) {
        return sink.write(body.constData() + offset, length);
    };
    return Response::of(
        client(_url).Post(path.toStdString(), toHeaders(headers), body.size(), provide, type.toStdString()));
}

QByteArray SiteProcess::exchange(const QByteArray& request) const
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(QUrl(_url).port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray reply;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // The site may answer before it has read all.
        send(socket, request.constData(), request.size(), MSG_NOSIGNAL);
        const timeval patience{.tv_sec = PATIENCE_SECONDS, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char buffer[4096];
        for (ssize_t got = 0; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, got);
    }
    close(socket);
    return reply;
}

SiteProcess::Response SiteProcess::postParts(const QString& path, const Fields& fields) const
{
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : fields.asKeyValueRange())
        parts.push_back({name.toStdString(), value.toStdString(), "", ""});
    return Response::of(client(_url).Post(path.toStdString(), parts));
}

SiteProcess::Response SiteProcess::postForm(const QString& path, const Fields& fields) const
{
    return post(path, encode(fields));
}

QJsonValue SiteProcess::upload(const QByteArray& file, const QString& effect) const
{
    const httplib::MultipartFormDataItems parts = {
        {"effect_id", effect.toStdString()},
        {"Filedata", file.toStdString(), "../creation.jpg", "application/octet-stream"},
    };
    return Response::of(client(_url).Post("/app/php/send_file_drupal.php", parts)).json();
}

QJsonValue SiteProcess::submit(const QByteArray& jpeg, const Fields& fields) const
{
    return submitUpload(upload(jpeg)["fid"].toString(), fields);
}

QJsonValue SiteProcess::submitUpload(const QString& fid, const Fields& fields) const
{
    Fields form = {{"email", "ada@example.org"},
                   {"guid", "ADA@zepta.example"},
                   {"fid", fid},
                   {"file_name", "zepta_space.jpg"},
                   {"submissionType", "5"}};
    form.insert(fields);
    return postForm("/app/php/write_db_drupal_with_url_reply.php", form).json();
}

int SiteProcess::galleryCount() const
{
    return get("/gallery/rest/views/webgallery_info.json").json()[0]["count"].toInt(-1);
}

std::vector<SiteProcess::Submission> SiteProcess::gallery() const
{
    const SQLite::Database database(dataPath("site.db").toStdString());
    SQLite::Statement rows(database,
                           "SELECT nid, user, file_name FROM submissions WHERE number IS NOT NULL ORDER BY number");
    const auto text = [&rows](int column) { return QString(rows.getColumn(column).getText()); };
    std::vector<Submission> submissions;
    while (rows.executeStep())
        submissions.push_back({text(0), text(1), text(2)});
    return submissions;
}

std::vector<SiteProcess::Order> SiteProcess::orders() const
{
    const SQLite::Database database(dataPath("site.db").toStdString());
    SQLite::Statement rows(database, "SELECT title, size, price, user, creation FROM orders ORDER BY number");
    const auto text = [&rows](int column) { return QString(rows.getColumn(column).getText()); };
    std::vector<Order> orders;
    while (rows.executeStep())
        orders.push_back({text(0), text(1), text(2), text(3), text(4)});
    return orders;
}

struct SiteProcess::Trickle::Sender {
    sockaddr_in address{};
    std::vector<int> sockets;
    std::atomic<int> dropped = 0;
    std::jthread thread;

    /// Sends the first byte at once, lest the site drop the connection as idle.
    int connect() const
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            send(socket, REQUEST.data(), 1, MSG_NOSIGNAL) != 1) {
            close(socket);
            return -1;
        }
        return socket;
    }

    /// An answer, such as a refusal, counts as dropping the connection too.
    static bool isDropped(int socket)
    {
        char byte = 0;
        const ssize_t got = recv(socket, &byte, 1, MSG_DONTWAIT);
        return got >= 0 || errno != EAGAIN;
    }

    inline static const std::string REQUEST = "GET / HTTP/1.1\r\nX-Slow: ";
};

SiteProcess::Trickle::Trickle(const SiteProcess& site, int connections, std::chrono::milliseconds pause, bool sustained)
    : _sender(std::make_unique<Sender>())
{
    _sender->address = {.sin_family = AF_INET, .sin_port = htons(QUrl(site.url()).port())};
    _sender->address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < connections; ++i)
        _sender->sockets.push_back(_sender->connect());

    _sender->thread = std::jthread([sender = _sender.get(), pause, sustained](const std::stop_token& stop) {
        std::vector<size_t> sent(sender->sockets.size(), 1);
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(pause);
            for (size_t i = 0; i < sender->sockets.size(); ++i) {
                int& socket = sender->sockets[i];
                if (socket < 0)
                    continue;
                const char byte = sent[i] < Sender::REQUEST.size() ? Sender::REQUEST[sent[i]] : 'a';
                if (!Sender::isDropped(socket) && send(socket, &byte, 1, MSG_NOSIGNAL) == 1) {
                    ++sent[i];
                    continue;
                }
                close(socket);
                ++sender->dropped;
                socket = sustained ? sender->connect() : -1;
                sent[i] = 1;
            }
        }
    });
}

SiteProcess::Trickle::~Trickle()
{
    _sender->thread = {};
    for (const int socket : _sender->sockets) {
        if (socket >= 0)
            close(socket);
    }
}

SiteProcess::Stalled::Stalled(const SiteProcess& site, const QByteArray& request, int connections)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(QUrl(site.url()).port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < connections; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int least = 1;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            send(socket, request.constData(), request.size(), MSG_NOSIGNAL);
        _sockets.push_back(socket);
    }
}

SiteProcess::Stalled::~Stalled()
{
    for (const int socket : _sockets)
        close(socket);
}

int SiteProcess::Trickle::dropped() const
{
    return _sender->dropped;
}

} // namespace zepta

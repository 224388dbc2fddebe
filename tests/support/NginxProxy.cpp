#include "support/NginxProxy.h"

#include "support/RawClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepta {
namespace {

using namespace std::chrono_literals;

constexpr time_t PATIENCE_SECONDS = 60;

/// A port that is free now, and most likely still when nginx takes it.
int freePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(socket);
    if (!bound)
        throw std::runtime_error("no free port for nginx");
    return ntohs(address.sin_port);
}

/// Empty when the file cannot be read.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// The site's configuration on ports of loopback, in plain HTTP. Each change must find its line, lest the test run
/// nginx on something other than what an operator gets.
QString onLoopback(QString config, int port, const SiteProcess& site)
{
    const std::pair<const char*, QString> changes[] = {
        {R"(listen 80;)", QString("listen 127.0.0.1:%1;").arg(freePort())},
        {R"(listen 443 ssl;)", QString("listen 127.0.0.1:%1;").arg(port)},
        {R"(listen \[::\]:\d+( ssl)?;)", ""},
        {R"(ssl_certificate(_key)? \S+;)", ""},
        {R"(server 127\.0\.0\.1:8470;)", QString("server 127.0.0.1:%1;").arg(QUrl(site.url()).port())},
        {R"(root /srv/zepta;)", QString("root %1;").arg(QFileInfo(site.dataPath("site.db")).path())},
    };
    for (const auto& [pattern, replacement] : changes) {
        const QRegularExpression line(QString(R"(^(\s*)%1$)").arg(pattern), QRegularExpression::MultilineOption);
        if (!config.contains(line))
            throw std::runtime_error(std::string("the nginx configuration has no line ") + pattern);
        config.replace(line, replacement.isEmpty() ? QString() : "\\1" + replacement);
    }
    return config;
}

httplib::Client client(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(PATIENCE_SECONDS);
    client.set_write_timeout(PATIENCE_SECONDS);
    return client;
}

} // namespace

NginxProxy::NginxProxy(const SiteProcess& site) : _port(freePort())
{
    // Outside of root's path, /usr/sbin is often missing.
    QString program = QStandardPaths::findExecutable("nginx");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/local/sbin"});
    if (program.isEmpty())
        throw std::runtime_error("nginx is not installed; scripts/install-packages test installs it");

    const QString folder = _folder.path();
    const QByteArray config = read(ZEPTA_NGINX_CONFIG);
    if (config.isEmpty())
        throw std::runtime_error("cannot read " ZEPTA_NGINX_CONFIG);
    write(folder + "/zepta.conf", onLoopback(config, _port, site).toUtf8());
    // One process in the foreground, with everything that it writes in its own folder.
    const QString main = QString(R"(daemon off;
master_process off;
pid %1/nginx.pid;
error_log %1/error.log warn;
worker_rlimit_nofile 4096;
events { worker_connections 2048; }
http {
    access_log off;
    client_body_temp_path %1/body;
    proxy_temp_path %1/proxy;
    fastcgi_temp_path %1/fastcgi;
    uwsgi_temp_path %1/uwsgi;
    scgi_temp_path %1/scgi;
    include %1/zepta.conf;
}
)")
                             .arg(folder);
    write(folder + "/nginx.conf", main.toUtf8());

    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(program, {"-p", folder, "-c", folder + "/nginx.conf", "-e", folder + "/error.log"});
    for (int tries = 0; !RawClient(_port).isOpen(); ++tries) {
        if (_process.state() == QProcess::NotRunning || tries == 100) {
            const QByteArray said = _process.readAll() + read(folder + "/error.log");
            kill();
            throw std::runtime_error("nginx did not start: " + said.toStdString());
        }
        std::this_thread::sleep_for(100ms);
    }
}

NginxProxy::~NginxProxy()
{
    kill();
}

void NginxProxy::kill()
{
    _process.terminate();
    if (!_process.waitForFinished(5000)) {
        _process.kill();
        _process.waitForFinished();
    }
}

qint64 NginxProxy::temporaryBytes() const
{
    // nginx removes the name of a temporary file as soon as it has made it.
    const QString temporary = _folder.filePath("proxy");
    const QString handles = QString("/proc/%1/fd").arg(_process.processId());
    qint64 bytes = 0;
    for (const QString& handle : QDir(handles).entryList(QDir::Files | QDir::System)) {
        const QString path = handles + '/' + handle;
        struct stat status {};
        if (QFileInfo(path).symLinkTarget().startsWith(temporary) && stat(QFile::encodeName(path), &status) == 0)
            bytes += qint64{status.st_blocks} * 512;
    }
    return bytes;
}

SiteProcess::Response NginxProxy::get(const QString& path) const
{
    return SiteProcess::Response::of(client(_port).Get(path.toStdString()));
}

SiteProcess::Response NginxProxy::upload(const QByteArray& file) const
{
    const httplib::MultipartFormDataItems parts = {
        {"effect_id", "space", "", ""},
        {"Filedata", file.toStdString(), "creation.jpg", "application/octet-stream"},
    };
    return SiteProcess::Response::of(client(_port).Post("/app/php/send_file_drupal.php", parts));
}

} // namespace zepta

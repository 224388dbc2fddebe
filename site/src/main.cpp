#include "Files.h"
#include "Site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <csignal>
#include <cstring>
#include <future>
#include <iostream>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <unistd.h>

namespace zepta::site {
namespace {

using namespace std::chrono_literals;

struct Options {
    QString dataFolder;
    QString host;
    int port = 0;
    QUrl publicUrl;
    QString usersLock;
    qint64 pictureMemory = 0;
};

Options readOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The ZEPTA product site: gallery, newsfeed, products and a test checkout.\n"
        "Clients on other computers must reach it only through a reverse proxy that buffers whole requests and\n"
        "replies and times out slow clients, as the Deployment part of the README tells; never directly.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"data-dir", "Keep everything in <dir>, with the editable app-info.json and products.json.", "dir"},
        {"port", "Listen on port <n> (8470); 0 takes any free one.", "n", "8470"},
        {"host", "Listen on <address> (127.0.0.1), where only this computer and its proxy reach the site.", "address",
         "127.0.0.1"},
        {"public-url", "Clients reach the site as <url>, such as https://zepta.example behind a proxy.", "url"},
        {"until-unused", "End once no program holds a shared lock of <file>, as the app's launcher asks.", "file"},
        {"picture-memory", "Let the uploaded pictures worked on at once take up to <MiB> (1024).", "MiB", "1024"},
    });
    parser.process(application);

    bool isPort = false;
    const qint64 pictureMemory = parser.value("picture-memory").toLongLong();
    Options options{.dataFolder = parser.value("data-dir"),
                    .host = parser.value("host"),
                    .port = parser.value("port").toUShort(&isPort),
                    .publicUrl = QUrl(parser.value("public-url")),
                    .usersLock = parser.value("until-unused")};
    const QUrl& url = options.publicUrl;
    const bool isOrigin = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() &&
                          url.path().size() <= 1 && !url.hasQuery() && !url.hasFragment();
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument; see --help");
    if (options.dataFolder.isEmpty())
        throw std::runtime_error("--data-dir is required; see --help");
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    if (pictureMemory < 1 || pictureMemory > std::numeric_limits<qint64>::max() >> 20)
        throw std::runtime_error("--picture-memory takes a number of MiB from 1 on");
    options.pictureMemory = pictureMemory << 20;
    if (parser.isSet("public-url") && !isOrigin)
        throw std::runtime_error("--public-url takes an http or https address without a path");
    return options;
}

/// Answers the address that the server now listens on.
QUrl bind(Server& server, const Options& options)
{
    errno = 0;
    const auto port = server.bind(options.host, options.port);
    if (!port) {
        const QString reason = errno == EADDRINUSE ? "the port is already in use; choose another with --port"
                               : errno == EACCES   ? "the port needs more rights"
                                                   : "that is no address of this computer";
        throw std::runtime_error(
            QString("cannot listen on %1:%2: %3").arg(options.host).arg(options.port).arg(reason).toStdString());
    }
    QUrl url("http://");
    url.setHost(options.host);
    url.setPort(*port);
    return url;
}

/// Whether every address that `host` names is a loopback one, which only this computer reaches.
bool isLoopback(const QString& host)
{
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0)
        return false;
    bool loopback = true;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const auto& v4 = *reinterpret_cast<const sockaddr_in*>(address->ai_addr);
        const auto& v6 = *reinterpret_cast<const sockaddr_in6*>(address->ai_addr);
        loopback = loopback && (address->ai_family == AF_INET ? ntohl(v4.sin_addr.s_addr) >> 24 == 127
                                                              : IN6_IS_ADDR_LOOPBACK(&v6.sin6_addr));
    }
    freeaddrinfo(found);
    return loopback;
}

/// The lock is granted only once no program holds it shared, and is kept until the site has ended: a copy of the app
/// that comes meanwhile waits for it, and then finds no site.
void endOnceUnused(const QString& usersLock)
{
    const int file = open(QFile::encodeName(usersLock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::runtime_error(QString("cannot open %1: %2").arg(usersLock, strerror(errno)).toStdString());
    std::thread([file] {
        while (flock(file, LOCK_EX) != 0 && errno == EINTR) {
        }
        kill(getpid(), SIGTERM);
    }).detach();
}

/// Holds the data folder for as long as the site runs, so that no second site ever works on the same data. It lets go
/// before the site lets go of its users' lock: a copy of the app that waited for that finds the folder free.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : _file(open(QFile::encodeName(makeFolder(folder)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (_file < 0 || flock(_file, LOCK_EX | LOCK_NB) != 0) {
            const std::string reason = errno == EWOULDBLOCK ? "another site uses it" : strerror(errno);
            throw std::runtime_error("cannot hold the folder " + folder.toStdString() + ": " + reason);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_file); }

private:
    int _file;
};

/// Threads inherit the mask, so from here on the signals wait to be picked up.
sigset_t blockStopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    return set;
}

bool serveUntilSignalled(Server& server, const sigset_t& stopSignals)
{
    auto serving = std::async(std::launch::async, [&server] {
        const bool served = server.run();
        kill(getpid(), SIGTERM); // Ends the wait below, should the server give up by itself.
        return served;
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // A signal can come before the server runs.
    while (!server.isRunning() && serving.wait_for(1ms) != std::future_status::ready) {
    }
    server.stop();
    return serving.get();
}

int run(const QCoreApplication& application)
{
    // Large blocks, such as a picture's pixels, go back to the system once freed. glibc would otherwise raise its
    // threshold for them to the size of the last one freed, and keep freed blocks up to that size in each thread's
    // pool.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const sigset_t stopSignals = blockStopSignals();
    // A message to a terminal that has been closed, or a pipe that nobody reads, is lost rather than fatal.
    std::signal(SIGPIPE, SIG_IGN);
    const Options options = readOptions(application);
    const FolderLock folderLock(options.dataFolder);
    // Before the site answers, so that whoever finds it can keep it.
    if (!options.usersLock.isEmpty())
        endOnceUnused(options.usersLock);
    Server server;
    const QUrl address = bind(server, options);
    const QUrl publicUrl = options.publicUrl.isEmpty() ? address : options.publicUrl;
    Site site(server, options.dataFolder, publicUrl.toString(QUrl::RemovePath), options.pictureMemory);

    if (!isLoopback(options.host))
        std::cerr << "zepta-site: warning: listening on " << options.host.toStdString()
                  << ", beyond this computer. Clients from outside must reach the site only through a reverse proxy"
                     " that buffers whole requests and replies and times out slow clients; see --help.\n";
    std::cout << "Listening on " << address.toString().toStdString() << std::endl;
    return serveUntilSignalled(server, stopSignals) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zepta::site

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(ZEPTA_SITE_VERSION);
    try {
        return zepta::site::run(application);
    } catch (const std::exception& failure) {
        std::cerr << "zepta-site: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

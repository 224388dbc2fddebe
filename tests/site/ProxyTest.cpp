#include "SiteFixture.h"
#include "support/NginxProxy.h"
#include "support/RawClient.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace zepta {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far more than the site has threads, from addresses that each stay below the proxy's limit for one client.
constexpr int ATTACKERS = 200;
constexpr int ATTACKING_ADDRESSES = 20;

/// The head of an upload of 60 MiB, whose body then never comes or comes a byte at a time.
const QByteArray UPLOAD_HEAD = "POST /app/php/send_file_drupal.php HTTP/1.1\r\nHost: zepta.example\r\n"
                               "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 62914560\r\n\r\n";

/// Connections that send `head` at once, and then nothing, or a byte every 100 ms if they trickle.
class Attack {
public:
    Attack(int port, const QByteArray& head, bool trickles)
    {
        for (int i = 0; i < ATTACKERS; ++i) {
            const std::string source = "127.0.0." + std::to_string(2 + i % ATTACKING_ADDRESSES);
            _clients.emplace_back(port, source.c_str());
            _clients.back().send(head);
        }
        if (trickles)
            _sender = std::jthread([this](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    std::this_thread::sleep_for(100ms);
                    for (const RawClient& client : _clients)
                        client.send("-");
                }
            });
    }

    /// How many connections are still held open without an answer.
    long waiting() const { return std::ranges::count_if(_clients, &RawClient::isWaiting); }

private:
    std::vector<RawClient> _clients;
    std::jthread _sender;
};

/// A small picture with `size` bytes in all, most of them comments, which the site skips.
QByteArray jpegOfSize(qsizetype size)
{
    const QByteArray picture = plainJpeg({300, 400});
    QByteArray comments;
    for (qsizetype left = size - picture.size(); left > 0;) {
        qsizetype segment = std::min<qsizetype>(left, 0x10001);
        if (left - segment > 0 && left - segment < 4)
            segment -= 4;
        const int length = static_cast<int>(segment - 2);
        comments += QByteArray("\xFF\xFE") + char(length >> 8) + char(length & 0xFF) + QByteArray(segment - 4, 'z');
        left -= segment;
    }
    return picture.left(2) + comments + picture.mid(2);
}

class SiteBehindNginx : public SiteFixture {
protected:
    NginxProxy proxy{site};
};

long milliseconds(Clock::duration duration)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

TEST_F(SiteBehindNginx, ServesAtOnceWhileClientsStallOrTrickle)
{
    const std::tuple<const char*, QByteArray, bool> attacks[] = {
        {"headers cut short", "GET / HTTP/1.1\r\nHost: zepta.example\r\nX-Slow: ", false},
        {"headers, then no body", UPLOAD_HEAD, false},
        {"a trickling body", UPLOAD_HEAD, true},
    };
    for (const auto& [name, head, trickles] : attacks) {
        const Attack attack(proxy.port(), head, trickles);
        std::this_thread::sleep_for(500ms);

        std::vector<Clock::duration> waits;
        for (const auto end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
            const auto start = Clock::now();
            EXPECT_EQ(proxy.get("/").status, 200) << name;
            waits.push_back(Clock::now() - start);
        }
        // Held all along, neither refused nor let go.
        EXPECT_EQ(attack.waiting(), ATTACKERS) << name;

        std::ranges::sort(waits);
        std::cout << name << ": " << waits.size() << " requests, median " << milliseconds(waits[waits.size() / 2])
                  << " ms, slowest " << milliseconds(waits.back()) << " ms\n";
        // The site alone keeps such a request waiting for seconds.
        EXPECT_LT(waits.back(), 1s) << name;
    }
}

TEST_F(SiteBehindNginx, LimitsTheConnectionsOfOneClient)
{
    constexpr int LIMIT = 32;
    std::vector<RawClient> clients;
    for (int i = 0; i < LIMIT + 8; ++i) {
        clients.emplace_back(proxy.port(), "127.0.0.99");
        clients.back().send(UPLOAD_HEAD);
    }
    const auto waiting = [&clients] { return std::ranges::count_if(clients, &RawClient::isWaiting); };
    for (const auto end = Clock::now() + 5s; waiting() > LIMIT && Clock::now() < end;)
        std::this_thread::sleep_for(50ms);

    EXPECT_EQ(waiting(), LIMIT);
    for (const RawClient& client : clients) {
        if (!client.isWaiting()) {
            EXPECT_THAT(client.receiveAll(200ms).toStdString(), testing::StartsWith("HTTP/1.1 429"));
        }
    }
    EXPECT_EQ(proxy.get("/").status, 200);
}

TEST_F(SiteBehindNginx, PassesAnUploadOf60MiB)
{
    const QByteArray file = jpegOfSize(60 << 20);
    const auto start = Clock::now();
    const SiteProcess::Response reply = proxy.upload(file);
    std::cout << "60 MiB uploaded in " << milliseconds(Clock::now() - start) << " ms\n";

    ASSERT_EQ(reply.status, 200);
    const SiteProcess::Response picture = proxy.get(QUrl(reply.json()["uri_full"].toString()).path());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(decodeJpeg(picture.body).image.size(), QSize(300, 400));
    EXPECT_EQ(storedPictures().size(), 3);
}

TEST_F(SiteBehindNginx, ServesStoredPicturesStraightFromTheirFolderAsTheSiteDoesAndLeavesAnyOtherNameToTheSite)
{
    const QString stored = site.upload(plainJpeg())["uri"].toString();
    const QString name = stored.section('-', 0, 0);
    writeDataFile("pictures/notes.txt", "the operator's");
    ASSERT_TRUE(QFile::link(site.dataPath("pictures/" + stored), site.dataPath("pictures/" + name + "-link.jpg")));
    const QString paths[] = {
        "/pictures/" + stored, "/pictures/" + name + "-small.jpg", "/pictures/" + QString(32, 'a') + "-full.jpg",
        "/pictures/notes.txt", "/pictures/" + name + "-link.jpg",
    };
    for (const QString& path : paths) {
        const SiteProcess::Response direct = site.get(path);
        const SiteProcess::Response proxied = proxy.get(path);
        EXPECT_EQ(proxied.status, direct.status) << path.toStdString();
        EXPECT_EQ(proxied.body, direct.body) << path.toStdString();
        for (const char* header : {"cache-control", "content-type", "x-content-type-options", "referrer-policy"})
            EXPECT_EQ(proxied.headers.value(header), direct.headers.value(header)) << path.toStdString() << header;
    }

    const QByteArray picture = site.get("/pictures/" + stored).body;
    site.kill();
    EXPECT_EQ(proxy.get("/pictures/" + stored).body, picture);
}

TEST_F(SiteBehindNginx, KeepsNoCopyOfAPictureForTheClientsThatAreSlowToReadIt)
{
    // A picture is served as it is on the disk.
    const QString name = site.upload(plainJpeg())["uri"].toString();
    const QByteArray large(33 << 20, 'p');
    writeDataFile("pictures/" + name, large);
    std::vector<RawClient> readers;
    for (int i = 0; i < 10; ++i) {
        readers.emplace_back(proxy.port());
        readers.back().send("GET /pictures/" + name.toLatin1() + " HTTP/1.1\r\nHost: zepta.example\r\n\r\n");
    }
    std::this_thread::sleep_for(1s);

    std::cout << "nginx keeps " << proxy.temporaryBytes() / 1'000'000 << " MB for 10 readers\n";
    EXPECT_LT(proxy.temporaryBytes(), large.size());
    const auto start = Clock::now();
    EXPECT_EQ(proxy.get("/pictures/" + name).body, large);
    EXPECT_LT(Clock::now() - start, 1s);
}

} // namespace
} // namespace zepta

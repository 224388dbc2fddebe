/*
 * Runs the real DesktopHttp and DesktopAnalytics over sockets on this computer, with servers that
 * send exact bytes, break off, stall or redirect. In Loopback, onData collects a request until it
 * is complete, records it in received and passes the socket to serve, which a test replaces before
 * it calls fetch. Client and server share one thread, so both move only while an event loop runs,
 * as in fetch or qWaitFor. The one exception is the endless reply, which a second thread writes.
 * Most checks compare the reply with what the server saw.
 */
#include "desktop/DesktopHttp.h"

#include "desktop/DesktopAnalytics.h"
#include "support/Printers.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>

namespace zepta {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The stall limit is longer than PATIENCE_MS, so in ordinary tests a hanging transfer shows up as
// a failed wait and not as a stall.
constexpr HttpLimits LIMITS{.stall = 5min, .replyBytes = 100'000};
constexpr std::chrono::milliseconds SHORT_STALL = 1s;
// An upper bound for waits that normally end much sooner, so it costs time only when a test fails.
constexpr int PATIENCE_MS = 60'000;

// Content-Length is that of the whole body. A test that chops bytes off the result therefore
// promises more than it sends: 8 bytes chopped by 4 leave 4 owing.
QByteArray response(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// The real client against a server on loopback that says exactly what a test wants, byte for byte.
struct Loopback : testing::Test {
    Loopback()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { onData(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, &server, [this] { ++closed; });
        });
    }

    void onData(QTcpSocket& socket)
    {
        // Peeking leaves the bytes in the socket, so a request that arrives in pieces is read from
        // its first byte each time. The head has to fit into these 1000 bytes, or its end is not
        // found and the request is never served.
        const QByteArray request = socket.peek(1000);
        if (request.startsWith('\x16')) { // a TLS handshake, which this server cannot answer
            ++handshakes;
            socket.disconnectFromHost();
            return;
        }
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        // Without the header the text is empty and the length 0, so a GET is complete as soon as
        // its head is.
        const qsizetype length =
            QString(request.left(headEnd)).section("Content-Length: ", 1).section('\r', 0, 0).toInt();
        // The 4 stands for the blank line after the head: a body of "{}" needs headEnd + 4 + 2
        // bytes. bytesAvailable also counts what lies beyond the peek, so large uploads are
        // awaited in full.
        if (headEnd >= 0 && socket.bytesAvailable() >= headEnd + 4 + length) {
            // Empties the socket, so that the next request on the same connection starts at its
            // first byte.
            received.push_back(socket.readAll().toStdString());
            serve(socket);
        }
    }

    void answer(const QByteArray& bytes, bool hangUp = false)
    {
        // Captures by value, because serve runs long after the arguments of answer are gone.
        serve = [=](QTcpSocket& socket) {
            socket.write(bytes);
            if (hangUp)
                socket.disconnectFromHost();
        };
    }

    HttpReply fetch(const HttpRequest& request) { return fetch(request, http); }

    HttpReply fetch(const HttpRequest& request, Http& client)
    {
        // A reply that came from within send() would call quit() on a loop that is not yet
        // running, which has no effect. The loop would then last until the timer ends it with 1,
        // and so the check also proves that replies come later.
        HttpReply reply;
        QEventLoop waiting;
        const auto onReply = [&](const HttpReply& arrived) {
            reply = arrived;
            waiting.quit();
        };
        // Has to live until the loop ends, since dropping the handle ends the transfer.
        const Handle transfer = client.send(request, onReply, [this](double share) { progress.push_back(share); });
        QTimer::singleShot(PATIENCE_MS, &waiting, [&] { waiting.exit(1); });
        EXPECT_EQ(waiting.exec(), 0) << "no reply after send() had returned";
        return reply;
    }

    QString url(const QString& path = "/") const
    {
        // The path is added after arg(), which would otherwise take an escape such as %2B in it
        // for a placeholder.
        return QString("http://127.0.0.1:%1").arg(server.serverPort()) + path;
    }

    std::function<void(QTcpSocket&)> serve = [](QTcpSocket& socket) { socket.write(response("200 OK", "fine")); };
    std::vector<std::string> received;
    std::vector<double> progress;
    int closed = 0;
    qint64 handshakes = 0;
    // Declared after serve and the counters and so destroyed before them: the sockets it owns
    // cannot call into members that are gone. The clients below go even earlier.
    QTcpServer server;
    DesktopHttp http{LIMITS};
    /// Only for what is about stalls, since a busy machine can stall any transfer for this long.
    DesktopHttp impatient{{.stall = SHORT_STALL}};
};

TEST_F(Loopback, GetsAndPosts)
{
    const HttpReply reply = fetch({.url = url("/user?u=a%2Bb%26c")});
    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.body, "fine");
    // The escapes must arrive as written; decoded, %2B would read as a plus and %26 would start a
    // new parameter.
    EXPECT_THAT(received.at(0), StartsWith("GET /user?u=a%2Bb%26c HTTP/1.1"));

    EXPECT_TRUE(fetch({.method = HttpRequest::Method::post, .url = url(), .body = "{}"}).ok);
    EXPECT_THAT(received.at(1),
                AllOf(StartsWith("POST / "), HasSubstr("application/x-www-form-urlencoded"), EndsWith("\r\n\r\n{}")));
}

TEST_F(Loopback, UploadsAFormWithItsProgress)
{
    // Far more than the 100,000 bytes allowed for a reply, a limit that must not touch what is
    // sent.
    const QByteArray bytes(3'000'000, '#');
    // The quote and the line break in the file name would end the quoted value or the header line,
    // so they are expected as %22, %0D and %0A, while the é stays.
    const HttpUpload upload{{{"effect_id", "space"}}, "Filedata", "é\"\r\n.jpg", bytes};
    EXPECT_TRUE(fetch({.method = HttpRequest::Method::post, .url = url(), .upload = upload}).ok);

    std::string& sent = received.at(0);
    // Puts a short word in place of the 3 MB, which keeps the comparison and its failure message
    // readable.
    sent.replace(sent.find("########"), bytes.size(), "BYTES");
    EXPECT_THAT(sent,
                AllOf(HasSubstr("multipart/form-data; boundary="), HasSubstr("name=\"effect_id\"\r\n\r\nspace\r\n"),
                      HasSubstr("name=\"Filedata\"; filename=\"é%22%0D%0A.jpg\"\r\nContent-Type: "
                                "application/octet-stream\r\n\r\nBYTES\r\n")));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress is a share that never falls and ends at exactly 1.
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(Loopback, EveryBrokenReplyEndsInAFailure)
{
    const QByteArray half = response("200 OK", "12345678").chopped(4);
    // The bytes the server sends, and whether it then closes the connection. The oversized body is
    // just one byte over the limit, and the halved one has 4 of its 8 bytes.
    const struct {
        const char* what;
        QByteArray bytes;
        bool hangUp;
    } cases[]{
        {"server error", response("500 Oops", "{}"), true},
        {"cut off", half, true},
        {"hung up", "", true},
        {"silent", "", false},
        {"stalled midway", half, false},
        {"too large", response("200 OK", QByteArray(LIMITS.replyBytes + 1, 'x')), true},
        {"redirected to a file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
         true},
    };
    for (const auto& [what, bytes, hangUp] : cases) {
        answer(bytes, hangUp);
        // A server that does not hang up leaves the stall limit as the only way out, which takes 1
        // s with impatient but 5 minutes with http.
        const HttpReply reply = fetch({.url = url()}, hangUp ? http : impatient);
        // The body must be empty even if half of it had arrived, so that no caller mistakes a part
        // for the whole.
        EXPECT_TRUE(!reply.ok && reply.body.isEmpty() && !reply.error.isEmpty()) << what;
    }

    // Taken before close(), after which the server no longer has a port to report.
    const QString abandoned = url();
    server.close();
    // Qt's network classes can open file and data addresses themselves, so refusing them is up to
    // the client.
    for (const QString& address : {abandoned, QString("file:///etc/passwd"), QString("data:,x"), QString()})
        EXPECT_FALSE(fetch({.url = address}).ok) << qPrintable(address);
}

TEST_F(Loopback, ASlowReplyIsNoStall)
{
    serve = [](QTcpSocket& socket) {
        // Chopping all 8 body bytes leaves the head alone, which promises them.
        socket.write(response("200 OK", "xxxxxxxx").chopped(8));
        // One byte every 200 ms makes 1.6 s in total: longer than the stall limit of 1 s, though
        // no single gap comes near it.
        for (int byte = 1; byte <= 8; ++byte)
            QTimer::singleShot(byte * SHORT_STALL / 5, &socket, [&socket] { socket.write("x"); });
    };
    // A busy machine may spoil a try; a limit on the whole transfer would spoil them all.
    HttpReply reply;
    for (int tries = 0; tries < 5 && !reply.ok; ++tries)
        reply = fetch({.url = url()}, impatient);
    EXPECT_EQ(reply.body, "xxxxxxxx");
}

/// Takes connections, counts the bytes that arrive and hangs up.
struct Listener {
    explicit Listener(const QHostAddress& address)
    {
        server.listen(address);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                // Whatever arrives counts, a TLS handshake included, so an attempt over https is
                // noticed although it cannot succeed.
                bytes += socket->readAll().size();
                socket->disconnectFromHost();
            });
        });
    }

    QString url(const QString& scheme) const
    {
        return QString("%1://%2:%3/").arg(scheme, server.serverAddress().toString()).arg(server.serverPort());
    }

    QTcpServer server;
    qint64 bytes = 0;
};

TEST_F(Loopback, ARedirectIsFollowedOnlyWithinTheHost)
{
    Listener sameHost(QHostAddress::LocalHost);
    // On Linux the whole 127 range is loopback, which gives a second host without leaving the
    // computer.
    Listener otherHost(QHostAddress("127.0.0.2"));
    const auto redirect = [](const QString& status, const QString& target) {
        return ("HTTP/1.1 " + status + "\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n").toUtf8();
    };
    // Same host and port, only the scheme changes. The server cannot speak TLS, so a followed
    // redirect shows as a counted handshake and still ends in a failed reply.
    const QString sitesOwnPort = url().replace("http://", "https://");
    const struct {
        const char* what;
        QString target;
        // A function and not a number, because the count is read before and after each fetch;
        // cases that share a listener would otherwise see each other's bytes.
        std::function<qint64()> arrived;
        bool followed;
    } cases[]{
        {"another host", otherHost.url("http"), [&] { return otherHost.bytes; }, false},
        {"another port", sameHost.url("http"), [&] { return sameHost.bytes; }, false},
        {"another host on https", otherHost.url("https"), [&] { return otherHost.bytes; }, false},
        {"up to https on another port", sameHost.url("https"), [&] { return sameHost.bytes; }, false},
        {"up to https on the site's port", sitesOwnPort, [&] { return handshakes; }, true},
    };
    for (const auto& [what, target, arrived, followed] : cases) {
        const qint64 before = arrived();
        // Status 307 keeps the method and the body, so following it would hand the posted data to
        // the target.
        answer(redirect("307 Temporary Redirect", target), true);
        const HttpRequest record{.method = HttpRequest::Method::post, .url = url("/user"), .body = "email=a%40b.c"};
        const HttpReply reply = fetch(record, impatient);
        EXPECT_FALSE(reply.ok) << what;
        if (followed) {
            // The wait allows for a handshake that is counted only after the reply has failed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return arrived() > before; }, PATIENCE_MS)) << what;
        } else {
            EXPECT_EQ(arrived(), before) << what;
        }
    }

    // Within the same address, the request goes on, with its body.
    serve = [&](QTcpSocket& socket) {
        // onData records a request before it calls serve, so the last entry is the one to be
        // answered.
        const bool first = QByteArray::fromStdString(received.back()).startsWith("POST /user ");
        socket.write(first ? redirect("307 Temporary Redirect", "/moved") : response("200 OK", "moved"));
        socket.disconnectFromHost();
    };
    received.clear();
    const HttpReply moved = fetch({.method = HttpRequest::Method::post, .url = url("/user"), .body = "x=1"});
    EXPECT_EQ(moved.body, "moved");
    ASSERT_FALSE(received.empty());
    EXPECT_THAT(received.back(), AllOf(StartsWith("POST /moved "), EndsWith("x=1")));
}

TEST_F(Loopback, AReplyThatSaysThatItIsTooLargeIsRefusedBeforeItsBody)
{
    // The announced size is 2 to the power of 31, one more than a signed 32-bit number holds. Only
    // 4 bytes follow and the connection stays open, so the refusal has to come from the head.
    answer("HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n[[[[");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(fetch({.url = url()}).ok);
    // Well below the stall limit of 5 minutes, which rules out a stall as the cause of the
    // failure.
    EXPECT_LT(clock.elapsed(), 20'000);
}

TEST_F(Loopback, AnEndlessReplyIsReadLittleFurtherThanTheLimitWhileTheAppIsBusy)
{
    constexpr qint64 LIMIT = qint64{16} << 20;
    // Without the socket's buffers, which Linux may grow to several megabytes.
    constexpr qint64 SLACK = qint64{16} << 20;
    // Atomic because the writer thread adds to it while the test reads it.
    std::atomic<qint64> sent = 0;
    QTcpServer endless;
    endless.listen(QHostAddress::LocalHost);
    // Declared after sent and endless, so its destructor stops and joins the thread before they
    // are destroyed.
    std::jthread writer([&](const std::stop_token& stop) {
        // Blocking writes, beside the event loop, so that only the client's reading lets them go on.
        while (!stop.stop_requested() && !endless.hasPendingConnections())
            std::this_thread::sleep_for(10ms);
        if (stop.stop_requested())
            return;
        QTcpSocket* socket = endless.nextPendingConnection();
        // Qt makes its sockets non-blocking. With that flag cleared, send() waits while the
        // buffers are full, and the count follows the client's reading.
        const int handle = static_cast<int>(socket->socketDescriptor());
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
        // Without a Content-Length the client can notice the excess only by counting. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a signal that would end
        // the process.
        const std::string head = "HTTP/1.1 200 OK\r\n\r\n";
        ::send(handle, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string block(1 << 16, '[');
        const auto start = std::chrono::steady_clock::now();
        // The 30 s end the thread even if the client reads on for ever.
        while (!stop.stop_requested() && std::chrono::steady_clock::now() - start < 30s) {
            const ssize_t done = ::send(handle, block.data(), block.size(), MSG_NOSIGNAL);
            if (done <= 0)
                break;
            // send() may take less than a full block, so only what it accepted is counted.
            sent += done;
        }
    });
    QTest::qWait(100); // The writer takes the connection before the event loop can.

    DesktopHttp client({.stall = 5min, .replyBytes = LIMIT});
    HttpReply reply;
    bool answered = false;
    const Handle transfer = client.send(
        {.url = QString("http://127.0.0.1:%1/").arg(endless.serverPort())},
        [&](const HttpReply& arrived) {
            reply = arrived;
            answered = true;
        },
        [](double) { std::this_thread::sleep_for(20ms); }); // A main thread that is busy drawing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, PATIENCE_MS));
    EXPECT_FALSE(reply.ok);
    // Gives the writer another half second, so that a client that kept reading after its refusal
    // would push the count past 16 + 16 = 32 MiB.
    QTest::qWait(500);
    EXPECT_LT(sent.load(), LIMIT + SLACK) << "sent " << sent.load();
}

TEST_F(Loopback, AReplyHasADeadlineAndAFileOneThatMovesWithItsBytes)
{
    // A plain reply gets 1 s in all, while each 1000 bytes of a file earn it more time. The stall
    // limit is too long to play a part.
    const HttpLimits limits{.stall = 5min, .replyDeadline = 1s, .fileDeadline = 1s, .fileRate = 1000};
    DesktopHttp client(limits);
    // Ten ticks a second turn 500 bytes a tick into 5000 bytes a second, so all 10,000 take about
    // 2 s: too long for a reply, but fast enough for a file at a rate of 1000. A file at 10 bytes
    // a tick makes only 100 a second and fails.
    const struct {
        const char* what;
        bool isFile;
        int bytesATick;
        bool ok;
    } cases[]{
        {"a reply that trickles", false, 1, false},
        {"a reply that takes too long", false, 500, false},
        {"a file that trickles", true, 10, false},
        {"a file that comes at a fair rate", true, 500, true},
    };
    constexpr int SIZE = 10'000;
    for (const auto& [what, isFile, bytesATick, ok] : cases) {
        serve = [bytesATick](QTcpSocket& socket) {
            socket.write(response("200 OK", QByteArray(SIZE, 'x')).chopped(SIZE));
            // A child of the socket, so the ticks end with the connection.
            auto* ticks = new QTimer(&socket);
            // The lambda keeps its own count of what is left, hence mutable. At 0 it goes on
            // ticking but writes nothing.
            QObject::connect(ticks, &QTimer::timeout, &socket, [&socket, bytesATick, left = SIZE]() mutable {
                const int now = std::min(left, bytesATick);
                socket.write(QByteArray(now, 'x'));
                left -= now;
            });
            ticks->start(100ms);
        };
        QElapsedTimer clock;
        clock.start();
        const HttpReply reply = fetch({.url = url(), .isFile = isFile}, client);
        EXPECT_EQ(reply.ok, ok) << what << ": " << qPrintable(reply.error);
        if (!ok) {
            // At 1 or 10 bytes a tick the full body would take 10,000 or 1000 s at 100 ms each, so
            // an end within 10 s is the work of the deadline.
            EXPECT_LT(clock.elapsed(), 10'000) << what;
        }
    }
}

TEST_F(Loopback, DroppingTheHandleEndsTheTransferEvenFromItsOwnCallback)
{
    const auto unexpected = [](const HttpReply&) { ADD_FAILURE() << "a cancelled request was answered"; };
    // Cancelled before the event loop runs, so the request must not even reach the server, as the
    // last check confirms.
    http.get(url("/never-sent"), unexpected).cancel();

    serve = [](QTcpSocket& socket) {
        socket.write(response("200 OK", "xxxxxxxx").chopped(4));
        QTimer::singleShot(500ms, &socket, [&socket] { socket.write("x"); }); // Qt reports no progress sooner.
    };
    // Declared on its own line because the progress callback refers to it. The callback runs only
    // after the assignment, so it cancels the real transfer from inside that transfer's own call.
    Handle transfer;
    transfer = http.get(url(), unexpected, [&](double) { transfer.cancel(); });
    // The server sees its connection close although it still owes bytes, so it was the client that
    // ended it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, PATIENCE_MS));
    EXPECT_THAT(received, testing::ElementsAre(StartsWith("GET / ")));
}

TEST_F(Loopback, AnalyticsPostsOnlyWhenConfiguredAndStartedInEarnest)
{
    DesktopAnalytics unconfigured(http, "", "client");
    EXPECT_FALSE(unconfigured.isSupported());

    DesktopAnalytics analytics(http, url("/collect"), "client");
    analytics.trackView("before the start");
    analytics.start("UA-1", /*dryRun=*/true);
    analytics.trackView("dry run");
    analytics.start("UA-1", /*dryRun=*/false);
    analytics.trackEvent("shop", "click", "Bag & co");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, PATIENCE_MS));
    // A marker: had one of the first two views been posted, it would stand in received before or
    // beside the event and this GET.
    fetch({.url = url()});
    // The label is escaped, since a bare & in it would begin a new field.
    EXPECT_THAT(received, testing::ElementsAre(
                              EndsWith("\nv=1&tid=UA-1&cid=client&an=ZEPTA&t=event&ec=shop&ea=click&el=Bag%20%26%20co"),
                              StartsWith("GET")));
}

} // namespace
} // namespace zepta

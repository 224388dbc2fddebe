/*
 * Runs the real web view against a small HTTP server on the loopback address and checks what it
 * reports, requests and paints. A test first calls `open`, which makes the view, routes its events
 * into `heard` and loads "/start"; it then acts on the view and compares `heard` with what the
 * server noted in `requested`. The server answers on the test's own thread, so a wait has to keep
 * the event loop running, which `soon` does.
 */
#include "desktop/DesktopWebViews.h"

#include "support/Printers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;

struct KeyWindow : QWidget {
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }

    std::vector<int> keys;
};

/// The real engine, in a window at half the size of its stage, on a site where "/start" redirects to a green page,
/// "/broken" fails and "/silent" never answers.
struct RealWebView : testing::Test {
    RealWebView()
    {
        // No port is given, so the system picks a free one, which `address` reads back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
        window.resize(200, 300);
        window.show();
    }

    void serve(QTcpSocket& socket)
    {
        // The request line reads like "GET /start HTTP/1.1", so the part after the first space is
        // the path.
        const QString path = QString(socket.readAll()).section(' ', 1, 1);
        requested << path;
        // The path is already noted and the socket stays open, so the page's load hangs without an
        // error.
        if (path == "/silent")
            return;
        // Without a Content-Length, the closing of the connection ends the body. The data: icon
        // keeps the browser from asking for a favicon, which would turn up in `requested`.
        socket.write(path == "/start"    ? "HTTP/1.1 302 Found\r\nLocation: /page\r\n\r\n"
                     : path == "/broken" ? "HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\n\r\nNo"
                                         : "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n"
                                           "<link rel=icon href=data:,><body style=background:#0f0><input autofocus>");
        socket.disconnectFromHost();
    }

    void open(WebView::Navigation navigation)
    {
        // In units of the stage: at half size, this covers 200 x 250 pixels of the window.
        view = webViews.create({0, 0, 400, 500}, navigation);
        const auto note = [this](const QString& what) {
            return [this, what](const QString& url) { heard << what + url.section('/', 3); };
        };
        view->on(WebView::COMPLETE, [this] { heard << "complete"; });
        view->on(WebView::FAILED, [this] { heard << "failed"; });
        view->on(WebView::LOCATION_CHANGE, note("at "));
        view->on(WebView::NAVIGATION_CANCELLED, note("cancelled "));
        view->load(address("/start"));
        ASSERT_TRUE(hears("complete"));
        // `requested` is not cleared, so it still begins with "/start" and "/page" in the tests.
        heard.clear();
    }

    QString address(const QString& path, quint16 port = 0) const
    {
        return QString("http://127.0.0.1:%1%2").arg(port == 0 ? server.serverPort() : port).arg(path);
    }

    static bool soon(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 60'000); }
    // An event that is already in `heard` counts at once, so a test that waits for the same one
    // again must clear the list first.
    bool hears(const QString& event) const
    {
        return soon([&] { return heard.contains(event); });
    }

    QTcpServer server;
    QStringList requested;
    QStringList heard;
    KeyWindow window;
    // Members are destroyed in reverse order: the view goes before its maker, and both before the
    // window.
    DesktopWebViews webViews{window, [] { return QSize(400, 600); }};
    std::unique_ptr<WebView> view;
};

TEST_F(RealWebView, APageThatMayNotLeaveIsReachedByARedirectAndThenOnlyReports)
{
    open(WebView::Navigation::cancelled);
    view->runScript("location.href = '/message?' + encodeURIComponent('{\"a\":1}')");
    ASSERT_TRUE(hears("cancelled message?%7B%22a%22%3A1%7D"));

    // Joins the handler from `open`, which must still note "cancelled last", and destroys the view
    // in the midst of its own event.
    view->on(WebView::NAVIGATION_CANCELLED, [this] { view.reset(); });
    view->runScript("setTimeout(() => location.href = '/last', 200)");
    ASSERT_TRUE(soon([this] { return !view; }));
    EXPECT_THAT(heard, ElementsAre("cancelled message?%7B%22a%22%3A1%7D", "cancelled last"));
    EXPECT_THAT(requested, ElementsAre("/start", "/page"));
}

TEST_F(RealWebView, FollowsWebLinksButOpensNoFilePopUpOrDialog)
{
    open(WebView::Navigation::followed);
    view->load("file:///etc/passwd");
    // A dialog that opened would hold the script up. The 300 ms give a wrongly opened file or
    // pop-up time to show in the lists before "/next" does.
    view->runScript("alert(1); confirm(2); window.open('/popup'); location.href = 'file:///etc/passwd';"
                    "setTimeout(() => location.href = '/next', 300)");
    ASSERT_TRUE(hears("complete"));
    EXPECT_THAT(heard, ElementsAre("at next", "complete"));
    EXPECT_THAT(requested, ElementsAre("/start", "/page", "/next"));
}

TEST_F(RealWebView, ReportsAPageThatCannotBeHadButNotALoadThatGaveWayToAnother)
{
    open(WebView::Navigation::followed);
    view->load(address("/broken"));
    ASSERT_TRUE(hears("failed"));
    EXPECT_FALSE(heard.contains("complete"));

    // A port that was free a moment ago and is closed again refuses the connection, unlike
    // "/broken", which answers with an error page.
    QTcpServer gone;
    gone.listen(QHostAddress::LocalHost);
    const quint16 port = gone.serverPort();
    gone.close();
    heard.clear();
    view->load(address("/page", port));
    ASSERT_TRUE(hears("failed"));

    heard.clear();
    view->load(address("/silent"));
    // The first load must have reached the server, or there would be nothing under way to give
    // way.
    ASSERT_TRUE(soon([this] { return requested.endsWith("/silent"); }));
    view->load(address("/page"));
    ASSERT_TRUE(hears("complete"));
    EXPECT_FALSE(heard.contains("failed"));
}

TEST_F(RealWebView, APageCannotPullInWhatIsBuiltIntoTheProgram)
{
    open(WebView::Navigation::cancelled);
    // The cancelled navigation carries the result out of the page: "/load" had the script arrived,
    // "/error" as it was refused.
    view->runScript("const script = document.createElement('script');"
                    "script.src = 'qrc:///qtwebchannel/qwebchannel.js';"
                    "script.onload = script.onerror = event => location.href = '/' + event.type;"
                    "document.body.append(script)");
    ASSERT_TRUE(soon([this] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre("cancelled error"));
}

TEST_F(RealWebView, LiesOverItsPartOfTheScaledStageAndLeavesEscapeToTheWindow)
{
    open(WebView::Navigation::followed);
    const auto isGreenAt = [](const QImage& picture, QPoint point) { return picture.pixel(point) == 0xFF00FF00; };
    view->setShown(true);
    // The view ends at half of 500, so row 249 is its last and row 250 shows the window again.
    // Painting takes a while, hence the wait.
    ASSERT_TRUE(soon([&] { return isGreenAt(window.grab().toImage(), {199, 249}); }));
    EXPECT_FALSE(isGreenAt(window.grab().toImage(), {199, 250}));
    EXPECT_TRUE(isGreenAt(view->snapshot(), {100, 200}));

    ASSERT_TRUE(window.focusWidget());
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(soon([this] { return !window.keys.empty(); }));
    EXPECT_THAT(window.keys, ElementsAre(Qt::Key_Escape));

    view->setShown(false);
    EXPECT_FALSE(isGreenAt(window.grab().toImage(), {100, 200}));
    // Tab moves the focus to a child that takes it; a hidden view must not be one.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), &window);
}

} // namespace
} // namespace zepta

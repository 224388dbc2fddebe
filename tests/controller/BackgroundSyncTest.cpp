/*
 * Runs the whole app against faked HTTP answers, web views and time, and checks what it fetches in
 * the background: the gallery's count and the notification. A test changes the answer for the
 * count between steps; the app notices at its next request.
 */
#include "support/TestApp.h"

#include <QRegularExpression>

namespace zepta {

namespace {

using namespace testing;

const QByteArray infoWithNotification = R"({"unsupported_devices": "", "minimum_heapsize": "1,1",
    "maximum_heapsize": "1,1", "version_android": "1.5.0", "info_android": "Hello",
    "notification": {"display": "true", "0": {"date": 7, "url": "http://site.example/news"}}})";

struct BackgroundSyncTest : Test {
    void galleryHolds(int count)
    {
        app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count": )" + QByteArray::number(count) + "}]");
    }

    TestApp app;
};

TEST_F(BackgroundSyncTest, TheBadgeCountsWhatTheUserHasNotSeen)
{
    galleryHolds(50);
    app.start();

    struct Case {
        int count;
        QStringList badge;
        double difference;
    };
    // With 50 seen at the start, 45 gives no badge rather than a negative one, 60 gives "10", and
    // 61 is shown as "10+" while the difference itself is 11.
    for (const auto& [count, badge, difference] : {Case{45, {}, 0}, {50, {}, 0}, {60, {"10"}, 10}, {61, {"10+"}, 11}}) {
        SCOPED_TRACE(count);
        galleryHolds(count);
        app.goTo(Section::home);
        // The optional minus sign lets a negative badge be caught as well.
        EXPECT_EQ(app.texts().filter(QRegularExpression("^-?[0-9]")), badge);
        EXPECT_EQ(app.appVO().galleryDifference(), difference);
        EXPECT_EQ(app.main().newsfeedReloadWaiting, difference > 0);
    }

    // The badge's text reaches across the whole bar.
    app.tapAt({stageBounds(*app.findId("devicegallery")).center().x(), stageBounds(*app.findText("10+")).center().y()});
    app.settle();
    EXPECT_EQ(app.section(), Section::devicegallery);
}

TEST_F(BackgroundSyncTest, TheNewsfeedPageHearsOfNewSubmissionsOnceTheShareMenuCloses)
{
    galleryHolds(50);
    app.start();
    FakeWebView& page = app.webViews.newest();
    page.sendMessage(R"({"image_loaded": 2, "total": 2})");
    app.settle();
    page.sendMessage(
        R"({"url": "http://site.example/7", "image": "http://site.example/7.jpg", "nid": "7", "dimensions": "600,800"})");
    app.settle();
    ASSERT_EQ(app.bar(), "devicegallery new [plus]");

    // Three more than the 50 at the start. While the share menu is open, the update interval
    // passes without a script reaching the page.
    galleryHolds(53);
    app.wait(Config::NEWSFEED_UPDATE_INTERVAL);
    EXPECT_THAT(page.scripts, IsEmpty());

    app.tapBar(BarButton::plus);
    app.settle();
    // Closing the menu delivers the news that was held back, in a single script that names the 3.
    EXPECT_THAT(page.scripts.filter("new_submissions").filter("3"), SizeIs(1));
    EXPECT_EQ(app.bar(), "devicegallery new (plus)");
    EXPECT_TRUE(page.shown);
}

TEST_F(BackgroundSyncTest, HomeAsksForTheCountEveryMinuteWhileItIsShown)
{
    const auto counts = [this] { return app.http.requestsTo(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT).size(); };
    app.start();
    app.http.requests.clear();

    app.goTo(Section::home);
    // One request on entering, then one each at 60 and 120 seconds, makes three. The next would be
    // due at 180.
    app.wait(146s);
    EXPECT_EQ(counts(), 3U);
    app.goTo(Section::error);
    // Twice the interval passes in another section and the number must not grow.
    app.wait(146s);
    EXPECT_EQ(counts(), 3U);
}

TEST_F(BackgroundSyncTest, TheNotificationOpensOnceAndOnlyFromHome)
{
    app.http.answer(Config::VERSION_CHECK_URL, infoWithNotification);
    app.start();
    EXPECT_EQ(app.section(), Section::newsfeed);

    // The notification is known since the start but waits for home, which then gives way to the
    // web view at once.
    app.goTo(Section::home);
    EXPECT_EQ(app.section(), Section::webview);
    EXPECT_FALSE(app.shows(Config::TEXT_TAKE_PHOTO_BUTTON));

    // The second visit stays on home, because the notification has been used up.
    app.tapBar(BarButton::newPhoto);
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
}

TEST_F(BackgroundSyncTest, TheNotificationWaitsForAUserWhoIsLeavingHome)
{
    // The answer is held back for 8.1 s. The way to the camera must not be interrupted by it, yet
    // the notification is not lost: the next visit to home opens it.
    app.http.answer(Config::VERSION_CHECK_URL, infoWithNotification, 8.1s);
    app.start();
    app.goTo(Section::home);
    app.tapText(Config::TEXT_TAKE_PHOTO_BUTTON);
    app.settle();
    EXPECT_EQ(app.section(), Section::camera);

    app.goTo(Section::home);
    EXPECT_EQ(app.section(), Section::webview);
}

} // namespace

} // namespace zepta

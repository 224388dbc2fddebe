/*
 * Runs the app against a fake web view and a fake site to check the two sections that show a web
 * page, the newsfeed and the page a notification leads to. The live page and the app's own picture
 * of it are separate layers, so the tests watch page().shown and showsSnapshot() side by side
 * through each swap. Waits are cut to hundredths of a second so that a check can sit just before
 * and just after a change.
 */
#include "SharingFixture.h"

#include "controller/MainController.h"
#include "share/NewsfeedContent.h"

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct WebSection : SharingFixture {
    // The live page does not appear in app.screenshot(), so the page colour at this pixel means
    // that the app itself is drawing a snapshot, whether or not the page is shown as well.
    bool showsSnapshot() { return app.screenshot().pixel(5, 5) == FakeWebView::PAGE_COLOR; }
};

struct Newsfeed : WebSection {
    QString query() { return page().url.section('?', 1); }
    // This tally runs from the start of the test, so a caller compares it before and after a wait.
    std::size_t countRequests() { return app.http.requestsTo(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT).size(); }
};

TEST_F(Newsfeed, CountsWhatIsNewAndShowsThePageOnceItsFirstBatchIsIn)
{
    // With 120 stored and 125 served, diff is 5. The & in the offset and the @ in the address must
    // be escaped, or the page would read other fields than were sent.
    app.store.items = {{"gallery_count", "120"}, {"gallery_offset", "4&x"}, {"email", "ada@mail.org"}};
    app.start();
    EXPECT_EQ(query(), "guid=ada%40mail.org&count=125&offset=4%26x&diff=5&debug=false");
    EXPECT_EQ(page().viewport, QRect(0, 0, 480, 760));
    page().finishLoading();
    app.wait(1s);
    EXPECT_TRUE(!page().shown && app.shows(Config::TEXT_LOADING_NEWSFEED));

    // Loading alone does not reveal the page; this message does, about 0.4 s later, and the lock
    // holds until then.
    page().sendMessage(R"({"image_loaded":2,"total":20})");
    app.wait(0.39s);
    EXPECT_TRUE(!page().shown && app.isLocked());
    app.wait(0.02s);
    EXPECT_TRUE(page().shown && !app.isLocked());
    EXPECT_EQ(app.appVO().galleryDifference(), 0);

    // The count stood at 125 when the page was opened, so 128 announces 3 new ones.
    serveCount(128);
    app.wait(Config::NEWSFEED_UPDATE_INTERVAL);
    EXPECT_THAT(page().scripts, ElementsAre(R"(showNotification('new_submissions','{"amount":3}'))"));
    page().sendMessage(R"({"difference":3})");
    page().sendMessage(R"({"offset":12})");
    // Numbers that are too large or not whole are dropped: the store keeps 128 and 0, and the next
    // start still sends offset 12.
    for (const char* outOfRange : {R"({"difference":1e308})", R"({"difference":2.5})", R"({"offset":1e308})"})
        page().sendMessage(outOfRange);
    EXPECT_EQ(app.store.items["gallery_count"] + ' ' + app.store.items["gallery_difference"], "128 0");

    // A count below the stored 128 gives a diff of 0, not -28.
    serveCount(100);
    app.start();
    EXPECT_EQ(query(), "guid=ada%40mail.org&count=100&offset=12&diff=0&debug=false");
}

TEST_F(Newsfeed, ATapPutsTheMenuOverASnapshotUntilItCloses)
{
    openMenuInNewsfeed();
    EXPECT_TRUE(!page().shown && showsSnapshot() && app.shows(Config::TEXT_SHOP_BUTTON));
    EXPECT_EQ(app.bar(), "devicegallery new [plus]");

    app.tapBar(BarButton::plus);
    app.settle();
    EXPECT_TRUE(page().shown && !showsSnapshot() && !app.isLocked());
    EXPECT_EQ(app.bar(), "devicegallery new (plus)");

    // The page takes taps even while the app is locked for the swap.
    tapCreationInPage();
    app.settle();
    app.tapAt({10, 10});
    // No settle() here, because the second tap has to land while the page is still being swapped
    // back in.
    app.wait(0.35s);
    tapCreationInPage();
    app.settle();
    EXPECT_TRUE(!page().shown && showsSnapshot() && !app.isLocked());
}

TEST_F(Newsfeed, KeepsItsPageBetweenVisitsAndNeverShowsItOverAnotherSection)
{
    app.start();
    app.goTo(Section::devicegallery);
    // The page gets ready while another section is up, which must not bring it to the front.
    revealPage();
    tapCreationInPage();
    app.settle();
    EXPECT_FALSE(page().shown);
    EXPECT_EQ(app.appVO().currentFileURL, "");

    app.goTo(Section::newsfeed);
    EXPECT_TRUE(page().shown);
    app.tapBar(BarButton::devicegallery);
    // The snapshot is in place before the live page goes, so there is no moment with neither.
    app.wait(0.19s);
    EXPECT_TRUE(page().shown && showsSnapshot());
    app.settle();
    EXPECT_FALSE(page().shown);

    // Left again while the snapshot is fading back in.
    app.main().changeSection(Section::newsfeed);
    app.wait(0.7s);
    app.goTo(Section::devicegallery);
    EXPECT_FALSE(page().shown);

    app.goTo(Section::newsfeed);
    EXPECT_TRUE(page().shown && !app.isLocked());
    EXPECT_EQ(app.webViews.created, 1);
}

TEST_F(Newsfeed, LooksForNewsAtTheSitesPaceAndOnlyWhileOnScreen)
{
    app.start();
    revealPage();
    // Milliseconds against looks in 60 s: 20,000 gives 60 / 20 = 3, and 0.01 is held to one look a
    // second. NaN and 0 fall back to a usable pace, and 1e300 must not overflow into a short one.
    for (const auto& [milliseconds, looks] :
         {std::pair(NOT_A_NUMBER, 1U), {0, 1U}, {20'000, 3U}, {1e300, 0U}, {0.01, 60U}}) {
        app.appVO().newsfeedUpdateInterval = milliseconds;
        app.main().controller().newsfeedContent->updateInterval();
        const std::size_t before = countRequests();
        app.wait(60s);
        EXPECT_EQ(countRequests() - before, looks) << milliseconds;
    }
    app.goTo(Section::devicegallery);
    const std::size_t before = countRequests();
    app.wait(60s);
    EXPECT_EQ(countRequests(), before);
}

TEST_F(Newsfeed, RecoversOnTheNextVisitFromAnyFailedStart)
{
    const auto comeBack = [this] {
        app.tapBar(BarButton::devicegallery);
        app.settle();
        app.goTo(Section::newsfeed);
    };
    app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, "<html>");
    app.start();
    EXPECT_THAT(app.webViews.alive, IsEmpty());

    // An unreadable answer gave no page at all, whereas a refused request still opens one, with a
    // count of 0.
    app.http.refuse(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT);
    comeBack();
    EXPECT_EQ(formField(query(), "count"), "0");

    serveSite();
    comeBack();
    EXPECT_THAT(app.webViews.alive, SizeIs(1));
    revealPage();
    EXPECT_TRUE(page().shown);

    page().sendMessage(R"({"error":"down"})");
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
    app.goTo(Section::newsfeed);
    revealPage();
    EXPECT_TRUE(page().shown);

    // On screen, the page's error sends the user home. In the background it just drops the page
    // and leaves the current section alone.
    app.goTo(Section::devicegallery);
    page().sendMessage(R"({"error":"down"})");
    app.settle();
    EXPECT_EQ(app.section(), Section::devicegallery);
    EXPECT_THAT(app.webViews.alive, IsEmpty());
}

TEST_F(Newsfeed, APageThatFailsWhileTheUserLeavesDoesNotHoldUpTheChange)
{
    app.start();
    revealPage();
    app.tapBar(BarButton::devicegallery);
    app.wait(0.1s);
    page().sendMessage(R"({"error":"down"})");
    app.wait(2s);
    EXPECT_EQ(app.section(), Section::devicegallery);
    EXPECT_FALSE(app.isLocked());
}

struct Notification : WebSection {
    void enter()
    {
        app.start();
        app.appVO().notificationURL = "http://site.example/news";
        // This value belongs to another use of the app's state, and the test checks that the visit
        // leaves it as it was.
        app.appVO().drupalFileURL = PAGE;
        app.goTo(Section::webview);
    }
};

TEST_F(Notification, ShowsThePageShortlyAfterItLoadsAndLeavesBehindASnapshot)
{
    enter();
    EXPECT_EQ(page().url, "http://site.example/news");
    EXPECT_EQ(app.appVO().drupalFileURL, PAGE);
    page().finishLoading();
    app.wait(0.24s);
    EXPECT_FALSE(page().shown);
    app.wait(0.02s);
    EXPECT_TRUE(page().shown);

    app.tapBar(BarButton::devicegallery);
    EXPECT_TRUE(page().shown && showsSnapshot());
    app.wait(0.06s);
    EXPECT_FALSE(page().shown);
    app.settle();
    EXPECT_THAT(app.webViews.alive, SizeIs(1)) << "only the newsfeed's";
}

TEST_F(Notification, APageThatLoadsWhileTheUserLeavesIsNeverSeen)
{
    enter();
    page().finishLoading();
    app.wait(0.1s);
    app.tapBar(BarButton::devicegallery);
    page().finishLoading();
    // The page would appear 0.25 s after loading. By now 0.38 s have passed since the first load
    // and 0.28 s since the second, so both chances are over.
    app.wait(0.28s);
    EXPECT_FALSE(page().shown);
    EXPECT_EQ(page().snapshotsTaken, 0);
}

} // namespace
} // namespace zepta

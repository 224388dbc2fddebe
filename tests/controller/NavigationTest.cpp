/*
 * Drives section changes through a running TestApp and checks what is shown, tappable and reported
 * at chosen moments. A test starts a change with changeSection, a tap or goTo, which also sees the
 * change through to its end. It then moves time on with wait or settle and compares the section,
 * the bar, the lock and the recorded analytics hits. The fixture hands its tests an app that has
 * already started, while the back key test builds one app per case. Times add up from the start of
 * a change, so a new wait shifts the checks after it.
 */
#include "platform/scene/Bitmap.h"
#include "shell/CameraMenue.h"
#include "shell/HomeContent.h"
#include "support/TestApp.h"

namespace zepta {

namespace {

using namespace testing;

// The margin around the end of a fade. A check at 0.3 s less 5 ms must still see the old state,
// and one at 0.3 s plus 5 ms the new one.
constexpr Seconds instant = 5ms;

struct NavigationTest : Test {
    NavigationTest() { app.start(); }

    bool isChanging() { return app.main().controller().isChangingSection(); }
    QStringList views() { return app.analytics.hits.filter("view|"); }

    TestApp app;
};

TEST_F(NavigationTest, AChangeFadesOutThenInUnderTheLock)
{
    // Starts away from home, so that the tap on the new photo button has a section to fade out.
    app.goTo(Section::error);
    app.tapBar(BarButton::newPhoto);
    EXPECT_EQ(app.bar(), "([new])");

    app.wait(0.3s - instant);
    EXPECT_EQ(app.section(), Section::error);
    app.wait(2 * instant);
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_EQ(app.bar(), "devicegallery (new) newsfeed");

    // Counted from the tap, 0.295 + 0.01 + 0.29 = 0.595 s have passed. The second tap thus comes 5
    // ms before the fade in ends, and the next checks at 0.605 s, just after it.
    app.wait(0.3s - 2 * instant);
    app.tapBar(BarButton::devicegallery);
    EXPECT_TRUE(isChanging());
    EXPECT_FALSE(app.main().cameraMenue().isOpen());
    app.wait(2 * instant);
    EXPECT_FALSE(isChanging());
    EXPECT_FALSE(app.isLocked());
    EXPECT_TRUE(app.main().cameraMenue().isOpen());

    // Leaves time for a press that was only put off to take effect after all.
    app.settle();
    EXPECT_EQ(app.section(), Section::home) << "the press under the lock counted";
}

TEST_F(NavigationTest, EverySectionIsEnteredWithItsBarAndLeftWithoutATrace)
{
    using enum Section;
    const std::map<Section, QString> bars{
        {intro, ""},
        {tumblr, "new"},
        {usergallery, "devicegallery new (share)"},
        {newsfeed, "devicegallery new (plus)"},
        {home, "devicegallery (new) newsfeed"},
        {camera, "(devicegallery) (new) (newsfeed)"},
        {cameraRoll, ""},
        {cameraRemix, ""},
        {share, "devicegallery new newsfeed"},
        {error, "new"},
        {result, "(discard) (effect) (save)"},
        {devicegallery, "new"},
        {webview, "devicegallery new newsfeed"},
        {shop, "back new (shop)"},
        {checkout, "back"},
        {sharepurchase, "devicegallery new newsfeed"},
    };
    QImage photo(120, 160, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    app.appVO().currentImage->add<Bitmap>(photo);
    app.appVO().currentProductBitmapData = photo;

    for (const auto& [section, bar] : bars) {
        SCOPED_TRACE(PrintToString(section));
        // The old and the new section must differ, so tumblr itself is entered from error.
        app.goTo(section == tumblr ? error : tumblr);
        // Cleared after goTo, so that the view of the starting section is not among the hits.
        app.analytics.hits.clear();
        app.main().changeSection(section);
        // The middle of the fade in, which runs from 0.3 s to 0.6 s: the section has been entered,
        // but one that moves on by itself, such as the intro, is still there.
        app.wait(0.45s);
        ASSERT_EQ(app.section(), section);
        EXPECT_EQ(app.bar(), bar);
        // The error page is the exception: it reports its message as an exception hit and no view.
        EXPECT_EQ(views(), section == error ? QStringList() : QStringList("view|" + nameOf(section)));

        app.settle();
        EXPECT_FALSE(isChanging() || app.isLocked());
        // Tumblr shows no texts of its own here, so whatever text is found was left behind by the
        // section before it.
        app.goTo(tumblr);
        EXPECT_THAT(app.texts(), IsEmpty());
        EXPECT_FALSE(isChanging() || app.isLocked());
    }
}

TEST_F(NavigationTest, AnOpenMenuSlidesAwayFirst)
{
    app.goTo(Section::home);
    app.tapText(Config::TEXT_TAKE_PHOTO_BUTTON);

    // Sliding the menu away and fading out take 0.3 s each. At 0.595 s the button has gone but
    // home still stands; at 0.795 s the camera is in the middle of its fade in.
    app.wait(0.6s - instant);
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_FALSE(app.shows(Config::TEXT_TAKE_PHOTO_BUTTON));
    app.wait(0.2s);
    EXPECT_TRUE(app.shows(Config::TEXT_CAMERA_VIEW));
    EXPECT_EQ(app.bar(), "(devicegallery) (new) (newsfeed)");
    EXPECT_THAT(app.analytics.hits, Contains("event|cameramenu|click|camera"));
}

TEST_F(NavigationTest, TheLatestTargetWinsWheneverItComes)
{
    // From home: 0.3 s for the menu, 0.3 s of fading out, 0.3 s of fading in.
    for (Seconds when = 0s; when < 1.3s; when += 0.05s) {
        SCOPED_TRACE(when.count());
        app.goTo(Section::home);
        app.analytics.hits.clear();

        // Asking for home at home still runs the whole change of 0.9 s. Steps of 0.05 s therefore
        // place the second request in each phase, at the very start and after the end.
        app.main().changeSection(Section::home);
        app.wait(when);
        app.goTo(Section::devicegallery);

        EXPECT_EQ(app.section(), Section::devicegallery);
        // Only this view is counted, because whether home was reported again depends on how far
        // the first change had come.
        EXPECT_EQ(views().count("view|devicegallery"), 1);
        EXPECT_THAT(app.appVO().applicationContainer->children(), SizeIs(2)) << "the bar and one section";
        EXPECT_FALSE(app.main().cameraMenue().visible());
        EXPECT_FALSE(app.isLocked());
        EXPECT_FALSE(isChanging());
    }
}

TEST_F(NavigationTest, ASectionThatLeavesAtOnceKeepsInputLocked)
{
    app.cameraRoll.canBrowse = false;
    app.main().changeSection(Section::cameraRoll);
    // Stops within 5 ms of the moment the section gives up. The second condition ends the loop if
    // the error never comes, and the check of the lock then fails.
    while (app.appVO().errorCode != ErrorCode::error_cameraroll && isChanging())
        app.wait(instant);

    EXPECT_TRUE(app.isLocked());
    app.settle();
    EXPECT_TRUE(app.shows(messageOf(ErrorCode::error_cameraroll)));
    EXPECT_FALSE(app.isLocked());
}

TEST_F(NavigationTest, TheErrorPageReportsWhatItShows)
{
    // Drops the hits of the start, since ElementsAre accepts the exception and nothing beside it.
    app.analytics.hits.clear();
    app.main().showError(ErrorCode::db_error);
    app.settle();

    EXPECT_TRUE(app.shows(messageOf(ErrorCode::db_error)));
    EXPECT_THAT(app.analytics.hits, ElementsAre("exception|" + messageOf(ErrorCode::db_error) + " on Acme Pocket"));
}

TEST_F(NavigationTest, TheIntroMovesOnUnlessItWasLeft)
{
    app.goTo(Section::intro);
    EXPECT_EQ(app.section(), Section::home);

    app.main().changeSection(Section::intro);
    app.wait(1.5s);
    // goTo runs long enough for a whole intro, as the first half shows. A timer that outlived its
    // section would therefore have led to home by now.
    app.goTo(Section::error);
    EXPECT_EQ(app.section(), Section::error);
}

TEST(BackKeyTest, StepsBackOrExits)
{
    using enum Section;
    struct Case {
        std::vector<Section> way;
        std::optional<Section> then; ///< None for an exit.
    };
    // The target is not simply the section before: devicegallery leads to home although the way
    // does not name it, and home leads to newsfeed, or to the exit once devicegallery came first.
    // Camera and error stay where they are.
    const std::vector<Case> cases{
        {{}, {}},
        {{home}, newsfeed},
        {{devicegallery, home}, {}},
        {{devicegallery}, home},
        {{webview}, devicegallery},
        {{share}, devicegallery},
        {{usergallery}, newsfeed},
        {{camera}, camera},
        {{error}, error},
    };
    for (const auto& [way, then] : cases) {
        SCOPED_TRACE(PrintToString(way));
        TestApp app;
        app.start();
        for (const Section section : way)
            app.goTo(section);

        // Another key must not count as a step back, or each case would step twice. The lock is
        // taken by hand, so the cases that move show that the back key works under it.
        app.application.dispatch(Application::KEY_DOWN, 'a');
        app.main().lock();
        app.pressBack();
        app.settle();

        EXPECT_EQ(app.application.exited, !then);
        if (then) {
            EXPECT_EQ(app.section(), *then);
        }
    }
}

} // namespace

} // namespace zepta

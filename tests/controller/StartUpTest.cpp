/*
 * Checks the state of the app after its launch: the open section, the files it requested, the
 * facts it read from the device, the font sizes and the allowed orientations. The tests set the
 * fake camera roll, network and login before launch or start, since those calls act on them. Where
 * only later requests matter, the recorded list is cleared first.
 */
#include "controller/ScreenRules.h"
#include "support/TestApp.h"

namespace zepta {

namespace {

using namespace testing;

QStringList requested(const TestApp& app)
{
    // Keeps the order of sending but only the file name, so host, folders and query do not matter
    // to the comparisons.
    QStringList files;
    for (const HttpRequest& request : app.http.requests)
        files << QUrl(request.url).fileName();
    return files;
}

const QStringList startFetches{"app_basic_info_1.5.json", "UserController.php", "ProductsController.php"};

TEST(StartUpTest, OpensTheNewsfeedUnlockedWithoutWaitingForTheSite)
{
    TestApp app;
    app.cameraRoll.canBrowse = false;
    // A login left from before must be gone after the launch.
    app.social.loggedIn = true;
    app.launch();

    EXPECT_EQ(app.section(), Section::newsfeed);
    EXPECT_EQ(app.bar(), "devicegallery new (plus)");
    EXPECT_FALSE(app.isLocked());
    EXPECT_FALSE(app.social.loggedIn);
    EXPECT_EQ(requested(app), startFetches);
    EXPECT_EQ(app.webViews.created, 0);
}

TEST(StartUpTest, AnOfflineStartFetchesOnceWhenTheNetworkComes)
{
    TestApp app;
    app.network.reachable = false;
    app.launch();
    app.wait(7s);
    // Other requests may be tried while offline, but none of the three start files.
    EXPECT_THAT(requested(app), Each(Not(AnyOfArray(startFetches.begin(), startFetches.end()))));

    app.http.requests.clear();
    app.network.reachable = true;
    // Nothing goes out in the first 0.99 s of the network's return. The 10 s after that leave room
    // for a second round, which the exact comparison would show.
    app.wait(0.99s);
    EXPECT_THAT(requested(app), IsEmpty());
    app.wait(10s);
    EXPECT_EQ(requested(app), startFetches);
}

TEST(StartUpTest, OnlyALaterActivationRefreshes)
{
    TestApp app;
    app.start();
    app.http.requests.clear();

    // An activation without a deactivation before it belongs to the start and requests nothing.
    app.application.dispatch(Application::ACTIVATE);
    app.application.dispatch(Application::DEACTIVATE);
    EXPECT_THAT(requested(app), IsEmpty());
    app.application.dispatch(Application::ACTIVATE);
    EXPECT_THAT(requested(app), ElementsAre("UserController.php", "webgallery_info.json"));
}

TEST(StartUpTest, WithoutAGalleryTheSampleShapeLeavesTheMessageInView)
{
    TestApp app;
    app.cameraRoll.canBrowse = app.cameraRoll.canAddBitmaps = false;
    app.start();

    const Node* message = app.findText(messageOf(ErrorCode::error_cameraroll));
    ASSERT_TRUE(message);
    // A hit at the centre of the message must find the message itself; a shape lying over it would
    // be found instead.
    EXPECT_EQ(app.stage().hitTest(stageBounds(*message).center()), message);
    EXPECT_NE(app.screenshot().pixel(240, 80), 0xFFDEDEDE);
    app.saveScreenshot("no-gallery");
}

TEST(StartUpTest, ReadsTheDeviceFacts)
{
    TestApp phone;
    phone.start();
    EXPECT_EQ(phone.appVO().heapMemory, 256);
    EXPECT_EQ(phone.appVO().deviceOS, "Android 7.0");

    TestApp tablet(TestProfile::ipad);
    tablet.start();
    EXPECT_EQ(tablet.appVO().system, SystemKind::Apple);
    EXPECT_EQ(tablet.appVO().deviceType, "ipad");

    tablet.stage().resize({720, 1280});
    EXPECT_EQ(tablet.appVO().yGap, 16);
    EXPECT_EQ(tablet.appVO().mainMenueHeight, 142);
}

TEST(StartUpTest, FontSizesFollowDensityAndWidth)
{
    TestApp app;
    app.launch();
    // The rows sit on both sides of each border. Up to 240 DPI the size is 20 at whatever width,
    // here even 1080; above that it is 30, and 45 once the density passes 360 or the width passes
    // 720.
    for (const auto& [dpi, width, middle] :
         {std::array{240, 1080, 20}, {241, 720, 30}, {360, 720, 30}, {360, 721, 45}, {361, 480, 45}}) {
        setFontSizes(app.appVO(), dpi, width);
        EXPECT_EQ(app.appVO().fontSizeMiddle, middle) << dpi << " DPI, " << width << " wide";
    }
}

TEST(StartUpTest, TheScreenTurnsOnlyWithinItsFamily)
{
    using enum Orientation;
    TestApp app;
    Stage& stage = app.stage();
    // Returns the orientation after the request, so a refused turn shows as the old one.
    const auto turnTo = [&stage](Orientation target) {
        stage.turnTo(target);
        return stage.orientation();
    };
    stage.turnTo(rotatedRight);
    stage.resize({854, 480});
    app.launch();
    EXPECT_EQ(turnTo(upright), rotatedRight);
    EXPECT_EQ(turnTo(rotatedLeft), rotatedLeft);

    // The stage is tall now though still rotatedLeft, which is enough for portrait: upsideDown is
    // accepted and the way back refused. Landscape takes a wide stage and a sideways orientation
    // together.
    stage.resize({480, 854});
    EXPECT_EQ(turnTo(upsideDown), upsideDown);
    EXPECT_EQ(turnTo(rotatedLeft), upsideDown);
    stage.resize({854, 480});
    EXPECT_EQ(turnTo(rotatedLeft), upsideDown) << "a wide stage that stands upright counts as portrait";
}

} // namespace

} // namespace zepta

/*
 * Drives the settings panel through taps and drags on the home section and checks what is drawn,
 * which links open and what the version check offers. openSettings() starts the app afresh, so a
 * test sets its site answers before calling it. A drag is split into dragCloseBarTo() and
 * releaseAt(), in that order, so that a test can look or act while the finger is down.
 */
#include "shell/FacebookSettings.h"
#include "shell/SettingsContent.h"
#include "support/TestApp.h"

namespace zepta {

namespace {

using namespace testing;

QByteArray infoWithVersion(const QByteArray& newest)
{
    // The raw string stops inside an open JSON string, which the last piece closes. The version
    // goes in unescaped, so it must hold no quote or backslash.
    return R"({"unsupported_devices": "", "minimum_heapsize": "1,1", "maximum_heapsize": "1,1", "notification": {},
               "info_android": "Fresh shapes", "version_android": ")" +
           newest + "\"}";
}

struct SettingsTest : Test {
    static constexpr double panelHeight = 854 - 94;

    void openSettings()
    {
        app.start();
        app.goTo(Section::home);
        app.tapAt({420, 60});
        app.settle();
    }

    // Leaves the pointer down, so a releaseAt() has to follow.
    void dragCloseBarTo(double y)
    {
        app.stage().pointerDown(stageBounds(*app.findText("CLOSE")).center());
        app.stage().pointerMove({240, y});
        app.wait(0.1s);
    }

    // The place of release decides whether the panel closes, not the last move: a drag to 850 that
    // is released at 570 closes it.
    void releaseAt(double y)
    {
        app.stage().pointerUp({240, y});
        app.settle();
    }

    TestApp app;
};

TEST_F(SettingsTest, ThePanelFollowsTheFingerAndClosesFromAQuarterOn)
{
    openSettings();
    EXPECT_EQ(app.bar(), "devicegallery new newsfeed");
    EXPECT_FALSE(app.shows(Config::TEXT_TAKE_PHOTO_BUTTON));
    const QImage open = app.screenshot();

    dragCloseBarTo(400);
    // With the finger at 400, the panel's edge lies between 398 and 402.
    EXPECT_EQ(app.screenshot().pixel(5, 398), 0xFF999999);
    EXPECT_EQ(app.screenshot().pixel(5, 402), 0xFFDEDEDE);
    // Three quarters of 760 is 570. Released at 571 the panel springs back, at 570 it closes.
    releaseAt(0.75 * panelHeight + 1);
    EXPECT_EQ(app.screenshot(), open);

    // Pulling below the open position does not stretch the panel, so the picture equals the open
    // one.
    dragCloseBarTo(850);
    EXPECT_EQ(app.screenshot(), open);
    releaseAt(0.75 * panelHeight);
    EXPECT_THAT(app.texts(), ElementsAre(Config::TEXT_TAKE_PHOTO_BUTTON, Config::TEXT_SELECT_PHOTO_BUTTON));
    EXPECT_EQ(app.bar(), "devicegallery (new) newsfeed");

    app.tapAt({420, 60});
    app.settle();
    EXPECT_EQ(app.screenshot(), open);
}

TEST_F(SettingsTest, LeavingInTheMiddleOfADragLeavesNoMenuBehind)
{
    openSettings();
    dragCloseBarTo(100);
    app.pressBack();
    // Released this high, the panel would close and bring back the home menu, but the section has
    // already been left.
    releaseAt(-20);

    EXPECT_EQ(app.section(), Section::newsfeed);
    EXPECT_FALSE(app.shows(Config::TEXT_TAKE_PHOTO_BUTTON));
    EXPECT_FALSE(app.isLocked());
}

TEST_F(SettingsTest, FollowButtonsOpenTheProductsPages)
{
    openSettings();
    for (const char* network : {"facebook", "tumblr", "pinterest", "twitter", "instagram"})
        app.tapId(network);
    // With the app installed, the same button opens the app's own address instead of the web page.
    app.links.appInstalled = true;
    app.tapId("twitter");

    EXPECT_THAT(app.links.opened,
                ElementsAre(Config::ZEPTA_URL_FACEBOOK, Config::ZEPTA_URL_TUMBLR, Config::ZEPTA_URL_PINTEREST,
                            Config::ZEPTA_URL_TWITTER, Config::ZEPTA_URL_INSTAGRAM, Config::ZEPTA_URL_TWITTER_APP));
}

TEST_F(SettingsTest, ANewerVersionIsOfferedEvenIfItsNewsComesLate)
{
    // Versions compare part by part: 1.4.99 is older than 1.5.0 although 99 is a large number, and
    // the shorter 1.6 is newer.
    app.http.answer(Config::VERSION_CHECK_URL, infoWithVersion("1.4.99"));
    openSettings();
    EXPECT_TRUE(app.shows("Fresh shapes\n\nYou are using Version 1.5.0\nCurrent Version 1.4.99"));
    EXPECT_FALSE(app.shows(Config::TEXT_BTN_APP_UPDATE));

    app.http.answer(Config::VERSION_CHECK_URL, infoWithVersion("1.6"), 13s);
    openSettings();
    EXPECT_TRUE(app.shows(Config::TEXT_APP_INFO + "\n\nYou are using Version 1.5.0"));
    app.settle();
    app.tapText(Config::TEXT_BTN_APP_UPDATE);
    EXPECT_THAT(app.links.opened, ElementsAre(Config::APP_STORE_ANDROID));
}

TEST_F(SettingsTest, TheFacebookRowWaitsBehindTheOverlayForAnyAnswer)
{
    openSettings();
    // The content is reached by climbing two parents from a known text. The cast to a reference
    // throws if the tree is built differently.
    auto& content = dynamic_cast<SettingsContent&>(*app.findText(Config::FOLLOW_TEXT_SOCIAL)->parent()->parent());
    const auto row = content.add<FacebookSettings>(app.appVO(), app.social);
    row->setY(content.height());
    content.relayOverlayOf(*row);
    const auto isDark = [this] { return app.screenshot().pixel(5, 400) == 0xFF303030; };

    // The login comes last because the final tap relies on it: on a logged-in row the tap logs
    // out.
    for (const auto answer : {SocialResult::Kind::facebookLoginCanceled, SocialResult::Kind::facebookLoggedIn}) {
        app.tapText("FACEBOOK");
        EXPECT_TRUE(isDark());
        app.social.answer({answer});
        EXPECT_FALSE(isDark());
    }
    app.tapText("FACEBOOK");
    EXPECT_FALSE(app.social.loggedIn);
}

} // namespace

} // namespace zepta

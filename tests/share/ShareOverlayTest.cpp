/*
 * Drives the whole app to the overlay that thanks for a submission, then checks its words, its
 * links and what continuing leaves on screen. The overlay is opened directly with a share code in
 * appVO, so no submission has to run first. Two ways back are covered: into the gallery's share
 * menu, and into the camera menu after a photo was saved.
 */
#include "SharingFixture.h"

#include "services/SubmittedImagesManager.h"
#include "share/ShareMenue.h"
#include "share/ShareOverlay.h"
#include "shell/CameraMenue.h"
#include "support/PhotoApp.h"

namespace zepta {
namespace {

struct ThankYouOverlay : SharingFixture {};

void openOverlay(TestApp& app, const QString& shareCode = "confirmation_send")
{
    app.appVO().shareCode = shareCode;
    app.main().shareOverlay().create();
    app.settle();
}

TEST_F(ThankYouOverlay, ItsWordsFollowTheCodeAndFitEveryScreen)
{
    for (const TestProfile& profile : TestProfile::all()) {
        // A new app for each profile keeps the state of one screen size out of the next.
        TestApp device(profile);
        device.start();
        device.goTo(Section::tumblr);
        const auto expectWords = [&](const QString& code, auto message, auto proceed) {
            openOverlay(device, code);
            device.saveScreenshot(profile.name + ("-thanks-" + code));
            EXPECT_THAT(device.texts(),
                        testing::ElementsAre(message, Config::ND_BTN_IMAGE_URL, proceed, Config::FOLLOW_US_TEXT));
            // The column is taken as the overlay's last child, so a child added after it would be
            // measured in its place.
            const Node& column = *device.main().shareOverlay().children().back();
            EXPECT_TRUE(QRectF({}, profile.size).contains(stageBounds(column))) << profile.name;
        };
        expectWords("confirmation_send", Config::ND_CONFIRMATION_MESSAGE, Config::ND_CONFIRMATION_PROCEED);
        // Here the message is compared by its ending only, and the button may carry any one of the
        // listed texts.
        expectWords("ok",
                    testing::Truly([](const QString& text) { return text.endsWith(Config::ND_URL_ADDED_MESSAGE); }),
                    testing::AnyOfArray(Config::ND_URL_ADDED_BTNTEXT.begin(), Config::ND_URL_ADDED_BTNTEXT.end()));
    }
}

TEST_F(ThankYouOverlay, IconsOpenTheAccountsAndThePostButtonTheWebView)
{
    openMenuInGallery();
    openOverlay(app);
    for (const char* network : {"facebook", "tumblr", "pinterest", "twitter"})
        app.tapId(network);
    // The comparison is ordered, so it also ties each icon to its own account.
    EXPECT_THAT(app.links.opened, testing::ElementsAre(Config::ZEPTA_URL_FACEBOOK, Config::ZEPTA_URL_TUMBLR,
                                                       Config::ZEPTA_URL_PINTEREST, Config::ZEPTA_URL_TWITTER));

    app.tapText(Config::ND_BTN_IMAGE_URL);
    // The overlay must be gone at once; the section is compared only after settling.
    EXPECT_FALSE(app.shows(Config::FOLLOW_US_TEXT));
    app.settle();
    EXPECT_EQ(app.section(), Section::webview);
}

TEST_F(ThankYouOverlay, ContinuingInTheGalleryUncoversAMenuThatKnowsOfTheSubmission)
{
    openMenuInGallery();
    // Recorded while the menu is already open, so the missing "zepta" entry at the end shows that
    // the menu was brought up to date.
    app.main().submittedImagesManager().write(CREATION, PAGE, IMAGE, "7");
    app.main().mainMenue().selectByIndex({1});
    openOverlay(app);

    app.tapText(Config::ND_CONFIRMATION_PROCEED);
    // 0.1s catches the overlay on its way out: moved down, yet still visible.
    app.wait(0.1s);
    EXPECT_GT(app.main().shareOverlay().y(), 0);
    EXPECT_TRUE(app.main().shareOverlay().visible());
    app.settle();
    EXPECT_FALSE(app.main().shareOverlay().visible());
    EXPECT_TRUE(app.findId("pinterest") && !app.findId("zepta"));
    EXPECT_THAT(app.bar().toStdString(), testing::HasSubstr(" new "));
}

TEST(ThankYouOverlayOnResult, HidesTheMenusAndContinuesWithTheCameraMenu)
{
    PhotoApp app;
    app.start();
    app.importPhoto();
    app.save();
    // Without this precondition the check after openOverlay() would pass even if the menu had
    // never been shown.
    ASSERT_TRUE(app.main().shareMenue().isShown());
    openOverlay(app);
    EXPECT_FALSE(app.main().shareMenue().isShown());

    app.tapText(Config::ND_CONFIRMATION_PROCEED);
    app.settle();
    EXPECT_TRUE(app.main().cameraMenue().isOpen() && app.shows(Config::TEXT_SELECT_PHOTO_BUTTON));
    EXPECT_FALSE(app.isLocked());
}

} // namespace
} // namespace zepta

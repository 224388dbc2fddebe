/*
 * Taps through the running app to check how the bar, the share menu, the camera menu, the prompts
 * and the back key work together. The fixture starts the app, and its helpers put it into a
 * section or press a button and let the animations settle. Most checks compare the current
 * section, the bar's text and whether the share menu shows.
 */
#include "controller/MenuFlow.h"
#include "display/LoaderOverlay.h"
#include "platform/scene/Bitmap.h"
#include "share/ShareMenue.h"
#include "shell/CameraMenue.h"
#include "support/TestApp.h"

namespace zepta {

namespace {

using namespace testing;

struct MenuFlowTest : Test {
    MenuFlowTest() { app.start(); }

    void showResult()
    {
        // Fills the shared current image directly, without going through the camera or the
        // gallery.
        QImage photo(120, 160, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        app.appVO().currentImage->add<Bitmap>(photo);
        app.goTo(Section::result);
    }

    void press(BarButton button)
    {
        app.tapBar(button);
        app.settle();
    }

    // Leaves the app with the share menu open, the state from which several tests start.
    void saveCreation()
    {
        showResult();
        press(BarButton::save);
    }

    // An open menu that is invisible counts as not showing.
    bool shareMenueShows() { return app.main().shareMenue().isOpen() && app.main().shareMenue().visible(); }

    TestApp app;
};

TEST_F(MenuFlowTest, TheBarLeadsFromSectionToSection)
{
    struct Step {
        BarButton press;
        Section section;
        const char* bar;
    };
    // The steps form a chain: each starts where the one before it ended, so their order matters.
    const std::array steps{
        Step{BarButton::plus, Section::newsfeed, "devicegallery new (plus)"},
        Step{BarButton::devicegallery, Section::devicegallery, "new"},
        Step{BarButton::newPhoto, Section::home, "devicegallery (new) newsfeed"},
        Step{BarButton::newsfeed, Section::newsfeed, "devicegallery new (plus)"},
    };
    for (const Step& step : steps) {
        press(step.press);
        EXPECT_EQ(app.section(), step.section);
        EXPECT_EQ(app.bar(), step.bar);
    }
    // Four buttons are pressed but only three hits are expected, as plus is not counted under the
    // main menu.
    EXPECT_THAT(
        app.analytics.hits.filter("mainmenu"),
        ElementsAre("event|mainmenu|click|devicegallery", "event|mainmenu|click|new", "event|mainmenu|click|newsfeed"));
}

TEST_F(MenuFlowTest, TheWaitOverlayLocksRunsAndFallsSilentWhenClosed)
{
    app.goTo(Section::error);
    app.main().lock();
    app.main().showOverlay();
    app.settle();
    const QImage before = app.screenshot();
    // The press must have no effect while the app is locked, but the loader has to go on moving,
    // so the picture must differ a quarter of a second later.
    press(BarButton::newPhoto);
    app.wait(0.25s);
    EXPECT_EQ(app.section(), Section::error);
    EXPECT_NE(app.screenshot(), before) << "the loader stands still";

    app.main().hideOverlay();
    EXPECT_FALSE(app.isLocked()) << "one unlock ends every lock";
    // Neither a frame request nor a timer may be left once the overlay is closed.
    EXPECT_FALSE(app.scheduler.wantsFrames());
    EXPECT_FALSE(app.scheduler.nextDue());
}

TEST_F(MenuFlowTest, TheToolTipComesUntilTheEffectMenuWasOpenedOnce)
{
    showResult();
    EXPECT_EQ(app.bar(), "discard [effect] save");
    // Tapping the tip closes it for now; opening the effect menu is what keeps it away after the
    // next start.
    app.tapText(Config::TOOLTIP_TEXT);
    app.settle();
    EXPECT_FALSE(app.shows(Config::TOOLTIP_TEXT));
    press(BarButton::effect);
    EXPECT_EQ(app.bar(), "discard effect save");
    EXPECT_FALSE(app.shows(Config::HINT_BOX_TEXT_EFFECT_SHAKE));

    app.start();
    showResult();
    EXPECT_FALSE(app.shows(Config::TOOLTIP_TEXT));
}

TEST_F(MenuFlowTest, TheBackKeyAsksBeforeItLosesACreationAndLeavesNothingBehind)
{
    showResult();
    app.pressBack();
    app.dialogs.press(Config::ND_DELETE_BUTTON_CANCEL);
    app.settle();
    EXPECT_EQ(app.section(), Section::result);

    app.pressBack();
    app.dialogs.press(Config::ND_DELETE_BUTTON_PROCEED);
    app.settle();
    // This is the complete list of texts on the stage, so anything left of the result or the
    // dialog would fail it.
    EXPECT_THAT(app.texts(), ElementsAre(Config::TEXT_TAKE_PHOTO_BUTTON, Config::TEXT_SELECT_PHOTO_BUTTON));

    // Once saved, nothing can be lost: the back key leads to the newsfeed without a question to
    // answer.
    saveCreation();
    app.pressBack();
    app.settle();
    EXPECT_EQ(app.section(), Section::newsfeed);
    EXPECT_FALSE(shareMenueShows());
}

TEST_F(MenuFlowTest, TheCameraMenuPushesTheShareMenuAsideForAWhile)
{
    saveCreation();
    app.main().showCameraMenue(false);
    app.settle();
    EXPECT_FALSE(shareMenueShows());
    EXPECT_EQ(app.bar(), "devicegallery share newsfeed");

    // A tap beside the camera menu closes it, and the share menu returns without leaving a lock
    // behind.
    app.tapAt({240, 50});
    app.settle();
    EXPECT_TRUE(shareMenueShows());
    EXPECT_FALSE(app.main().cameraMenue().visible());
    EXPECT_FALSE(app.isLocked());

    // The second time the user leaves by the bar, and then the share menu must stay away.
    app.main().showCameraMenue(false);
    app.settle();
    press(BarButton::devicegallery);
    EXPECT_EQ(app.section(), Section::devicegallery);
    EXPECT_FALSE(shareMenueShows()) << "a section change ends the wait";
}

TEST_F(MenuFlowTest, TheShareMenuDoesNotComeBackInTheNextSection)
{
    saveCreation();
    app.main().showCameraMenue(false);
    app.settle();
    // Nothing settles between this and the section change, so the share menu's return is still
    // under way when the section changes and has to be called off.
    app.main().hideCameraMenue();
    app.goTo(Section::error);
    EXPECT_FALSE(shareMenueShows());
}

TEST_F(MenuFlowTest, TheShareMenuCanComeBackForSocialSharing)
{
    app.goTo(Section::share);
    ASSERT_FALSE(app.findId("pinterest"));
    // With true, the call ends with the share menu showing the item that was not there before.
    app.main().menuFlow().hideShareMenue(true);
    app.settle();
    EXPECT_TRUE(app.findId("pinterest"));
    EXPECT_FALSE(app.isLocked());
}

TEST_F(MenuFlowTest, PlusTogglesTheGalleryMenuAndClosesThePromptFirst)
{
    saveCreation();
    // The share menu is opened anew in the gallery, and a prompt is then opened on top of it.
    press(BarButton::devicegallery);
    press(BarButton::plus);
    app.tapText(Config::TEXT_ZEPTA_BUTTON);
    app.settle();
    EXPECT_EQ(app.bar(), "(discard) new [plus]");

    // The first press closes only the prompt and leaves the menu open; it takes the next one to
    // close the menu.
    press(BarButton::plus);
    EXPECT_FALSE(app.shows(Config::ND_CONTEST_MAIL_TITLE));
    EXPECT_TRUE(shareMenueShows());
    EXPECT_EQ(app.bar(), "discard new [plus]");

    press(BarButton::plus);
    EXPECT_FALSE(shareMenueShows());
    EXPECT_EQ(app.bar(), "discard new plus");
}

} // namespace

} // namespace zepta

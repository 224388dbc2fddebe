/*
 * Walks through the whole app at random, with fake devices and web answers on simulated time. Each
 * step performs one action and waits up to 0.4 s, often less than an animation or answer takes.
 * After some steps the app is allowed to finish, and its menus, overlays and web views are checked
 * against the section it is in. All choices come from one seeded generator, so adding or removing
 * a draw changes the rest of a walk.
 */
#include "display/HintBox.h"
#include "display/LoaderOverlay.h"
#include "display/ProgressBar.h"
#include "display/ToolTip.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"
#include "shell/AbstractContent.h"
#include "shell/CameraMenue.h"
#include "support/PhotoApp.h"

namespace zepta {

namespace {

/// A user who taps, swipes, shakes and presses the back key at random and never waits for an animation. Whenever the
/// user does pause, the app has to come to rest in a state that can be used. A seed repeats its walk.
struct RestlessUserTest : testing::TestWithParam<int> {
    // The web answers are set before the start, so the first requests already find them. Those of
    // 0.5 s outlast any single pause of a walk, so actions also fall into a running upload.
    RestlessUserTest()
    {
        app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count": 5}])", 0.2s);
        app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"nid": 1, "title": "Bag"}, {"nid": 2, "size": "S,M"}])",
                        0.2s);
        app.http.answer(Config::URL_UPLOAD, R"({"uri": "a", "uri_full": "http://site.example/a.jpg", "fid": 1})", 0.5s);
        app.http.answer(Config::URL_APPLY_CONTEST, R"({"result": "success", "url": "http://site.example/1", "nid": 1})",
                        0.5s);
        app.http.answer("http://site.example/", markedJpeg(), 0.2s);
        app.start();
    }

    bool chance(double share) { return dice.next() < share; }

    /// Whatever the device has put in front of the app takes the user's next action.
    bool answerDevice()
    {
        if (app.dialogs.isOpen()) {
            // Finds the entry of the open dialog by its message, because the buttons to choose
            // from are kept there.
            const auto open = std::ranges::find(app.dialogs.shown, app.dialogs.message(), &Dialog::message);
            app.dialogs.press(dice.pick(open->buttons));
        } else if (app.camera.isOpen()) {
            app.camera.shoot({.file = photo});
        } else if (app.cameraRoll.isOpen()) {
            app.cameraRoll.select({.file = photo});
        } else if (const auto calls = socialCalls(); calls > std::exchange(answeredCalls, calls)) {
            // Reached when the number of calls has grown since the last look, as the exchange
            // stores the new total while it compares. From 2 to 3 it answers once; at 3 again it
            // does nothing.
            app.social.answer({SocialResult::Kind::facebookDialogCanceled});
        } else {
            return false;
        }
        return true;
    }

    std::size_t socialCalls() const
    {
        return app.social.shared.size() + app.social.logins.size() + app.social.requests.size() +
               app.social.stories.size();
    }

    void usePage(FakeWebView& page)
    {
        if (!page.url.startsWith(Config::ZEPTA_NEWSFEED_PATH)) {
            // Only a page the user can see moves on to the payment; a hidden one just finishes
            // loading.
            if (page.shown)
                page.navigate(Config::SITE_URL + "/app/php/paypal/DoExpressCheckoutPayment.php");
            page.finishLoading();
        } else if (page.shown) {
            // Visible, the newsfeed reports a chosen creation; hidden, it reports that its images
            // have loaded.
            page.sendMessage(
                R"({"url": "http://site.example/7", "image": "http://site.example/7.jpg", "nid": "7", "dimensions": "600,800"})");
        } else {
            page.sendMessage(R"({"image_loaded": 2, "total": 2})");
        }
    }

    // Each chance applies to what the earlier ones left over. If there are texts, buttons and
    // pages to use, half of the actions tap a text, 15 % the bar, about 10 % use a page and 15 %
    // tap anywhere above the bar. Swipes get about 5 %, shaking and the back key about 2.5 % each.
    void act()
    {
        if (answerDevice())
            return;
        const QStringList texts = app.texts();
        const auto& bar = app.main().mainMenue().buttons();
        if (chance(0.5) && !texts.isEmpty())
            app.tapText(dice.pick(texts));
        else if (chance(0.3) && !bar.empty())
            app.tapBar(dice.pick(bar)->kind);
        else if (chance(0.3) && !app.webViews.alive.empty())
            usePage(*dice.pick(app.webViews.alive));
        else if (chance(0.6))
            app.tapAt({dice.next() * app.appVO().stageWidth, dice.next() * app.main().mainMenue().y()});
        else if (chance(0.5))
            app.swipe(chance(0.5) ? SwipeDirection::left : SwipeDirection::right);
        else if (chance(0.5))
            app.accelerometer.shake();
        else
            app.pressBack();
    }

    void expectRest()
    {
        // An answer can start new animations or open the next dialog, so settling is repeated
        // until nothing is left to answer.
        do
            app.settle();
        while (answerDevice());

        using enum Section;
        FinalZEPTA& main = app.main();
        const auto isIn = [this](const std::vector<Section>& places) {
            return std::ranges::count(places, app.section()) > 0;
        };
        SCOPED_TRACE(qPrintable(nameOf(app.section()) + ": " + app.bar()));

        EXPECT_FALSE(app.isLocked());
        EXPECT_FALSE(main.controller().isChangingSection());
        EXPECT_FALSE(main.overlay().isOpen());
        EXPECT_FALSE(main.progress().visible());
        // A section that is still faded would mean that a change stopped halfway.
        EXPECT_EQ(main.controller().currentsectionContent().alpha(), 1);
        EXPECT_TRUE(std::ranges::any_of(main.mainMenue().buttons(), &MenueButton::enabled));

        // At home the camera menu is open unless something with a CLOSE text is up; elsewhere it
        // must be closed.
        EXPECT_EQ(main.cameraMenue().isOpen(), isIn({home}) && !app.shows("CLOSE"));
        EXPECT_TRUE(isIn({result}) ||
                    !(main.effectMenue().isOpen() || main.toolTip().isOpen() || main.hintBox().isOpen()));
        EXPECT_TRUE(isIn({result, devicegallery}) || !main.emailInput().isOpen());
        EXPECT_TRUE(isIn({result, devicegallery, newsfeed, share, sharepurchase}) || !main.shareMenue().isOpen());
        EXPECT_EQ(main.shareMenue().isOpen(), main.shareMenue().visible());
        // A web view may show only in the newsfeed or the checkout, one at most, and none while
        // the share menu is open.
        EXPECT_LE(std::ranges::count_if(app.webViews.alive, &FakeWebView::shown),
                  isIn({newsfeed, checkout}) && !main.shareMenue().isOpen() ? 1 : 0);
    }

    PhotoApp app;
    Random dice{static_cast<std::uint64_t>(GetParam())};
    // Needs app.disk, so it stays below app. Members are set up before the constructor's body, so
    // the photo exists when the app starts.
    QString photo = app.disk.put("/pictures/photo.jpg", markedJpeg({60, 80}));
    std::size_t answeredCalls = 0;
};

TEST_P(RestlessUserTest, AlwaysComesToRestInAUsableState)
{
    // Stops at the first failure, since later steps would only repeat it; the trace names the
    // step. With a chance of 0.08, a full walk rests about 80 times.
    for (int step = 0; step < 1000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        act();
        app.wait(dice.next() * 0.4s);
        if (chance(0.08))
            expectRest();
    }
}

INSTANTIATE_TEST_SUITE_P(, RestlessUserTest, testing::Values(5, 20, 33, 47));

} // namespace

} // namespace zepta

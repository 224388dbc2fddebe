/*
 * Plays through the choice of a shape for an imported photo: by swipe, by shake and from the menu,
 * with the tool tip and hint that introduce them. The fixture starts a fresh app for each test,
 * and the helpers read the shape, the menu page and the picture's place back from it. Most steps
 * settle before they look; the tests about interruptions wait for exact fractions of a second
 * instead, so they depend on how long a change or slide lasts.
 */
#include "display/FittedBitmap.h"
#include "effects/ResultContent.h"
#include "support/PhotoApp.h"

#include <set>

namespace zepta {
namespace {

struct ShapeChoice : testing::Test {
    ShapeChoice() { app.start(); }

    QString nameOfShape(int id) { return app.appVO().totalEffectsArray[id].name; }
    EffectMenue& menu() { return app.main().effectMenue(); }

    // The page is that of the first button shown, so at least one must be shown. The tests settle
    // before asking, as pages slide.
    int pageOnShow()
    {
        const auto& buttons = menu().buttons();
        return (*std::ranges::find_if(buttons, &Node::isShown))->effectArray().set;
    }

    // The picture lies two levels below the result section. Its place is rounded to whole pixels,
    // and without a picture the rectangle is null.
    QRect preview()
    {
        for (const auto& part : app.main().controller().resultContent->children()) {
            for (const auto& child : part->children()) {
                if (dynamic_cast<const FittedBitmap*>(child.get()))
                    return stageBounds(*child).toRect();
            }
        }
        return {};
    }

    void swipe(SwipeDirection direction)
    {
        app.swipe(direction);
        app.settle();
    }

    PhotoApp app;
};

TEST_F(ShapeChoice, AFirstPhotoGetsTheToolTipAndOnlyThenTheShakeHint)
{
    app.importPhoto();
    EXPECT_EQ(app.section(), Section::result);
    EXPECT_EQ(app.bar(), "discard [effect] save");
    const QString first = app.shape();
    // The tool tip is still open here, so the shake must leave the shape alone.
    app.accelerometer.shake();
    app.settle();
    EXPECT_EQ(app.shape(), first);

    app.tapText(Config::TOOLTIP_TEXT);
    app.settle();
    EXPECT_TRUE(menu().isOpen());
    EXPECT_FALSE(app.shows(Config::TOOLTIP_TEXT));
    swipe(SwipeDirection::left);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_TRUE(app.shows(Config::HINT_BOX_TEXT_EFFECT_SHAKE));
    app.accelerometer.shake();
    app.settle();
    EXPECT_FALSE(app.shows(Config::HINT_BOX_TEXT_EFFECT_SHAKE));
}

TEST_F(ShapeChoice, TheButtonUnderTheToolTipStaysPressedWhileItsMenuIsOpen)
{
    app.importPhoto();
    // The bar shows the button as pressed even before the first tap. That tap opens the menu and
    // keeps it pressed, the second closes the menu and releases it.
    for (const char* bar : {"discard [effect] save", "discard effect save"}) {
        app.tapBar(BarButton::effect);
        app.settle();
        EXPECT_EQ(app.bar(), bar);
    }
}

TEST_F(ShapeChoice, SwipesWalkTheRegistryInARing)
{
    app.importPhoto();
    swipe(SwipeDirection::left);
    app.chooseShape(nameOfShape(0));
    swipe(SwipeDirection::right);
    // Shapes have the ids 0 to 39: right from 0 leads to 39, and left from 39 leads back to 0. A
    // swipe up changes nothing.
    EXPECT_EQ(app.shape(), nameOfShape(39));
    swipe(SwipeDirection::up);
    EXPECT_EQ(app.shape(), nameOfShape(39));
    swipe(SwipeDirection::left);
    EXPECT_EQ(app.shape(), nameOfShape(0));
}

TEST_F(ShapeChoice, ShakesDealEveryShapeOnce)
{
    // With the tool tip marked as seen, even the first shake counts.
    app.appVO().setTooltipSeen("true");
    app.importPhoto();
    std::set<QString> seen{app.shape()};
    for (int shake = 1; shake < 40; ++shake) {
        app.accelerometer.shake();
        app.wait(0.3s);
        // This shake must be swallowed. If it dealt a shape as well, one of the two would go by
        // unrecorded and the set would fall short of 40, which is the first shape and 39 new ones.
        app.accelerometer.shake(); // during the change
        app.wait(1s);
        seen.insert(app.shape());
    }
    EXPECT_EQ(seen.size(), 40U);
}

TEST_F(ShapeChoice, AChangeIsAnnouncedAndDeafToTheBackKey)
{
    app.importPhoto();
    app.tapBar(BarButton::effect);
    app.settle();
    app.tap(**std::ranges::find_if(menu().buttons(), [](const auto& b) { return b->isShown() && b->touchable(); }));
    // Nine steps of 0.1 s: at 0.9 s the change is still announced and saving is off. Another 0.15
    // s brings it to 1.05 s, and by then it must be over.
    for (int step = 0; step < 9; ++step) {
        app.pressBack();
        app.wait(0.1s);
    }
    EXPECT_FALSE(app.dialogs.isOpen());
    EXPECT_TRUE(app.shows("APPLYING SHAPE\n" + app.shape().toUpper()));
    EXPECT_FALSE(app.barEnabled(BarButton::save));
    app.wait(0.15s);
    EXPECT_EQ(app.bar(), "discard effect save");
    EXPECT_EQ(preview(), QRect(0, 60, 480, 640));
}

TEST_F(ShapeChoice, LeavingAtAnyMomentOfAChangeLeavesNothingBehind)
{
    // Ten moments, from 0 s to 0.99 s, sample the change from its start to near its end. The same
    // app serves all rounds, so anything left behind would also upset the next import.
    for (Seconds moment = 0s; moment < 1s; moment += 0.11s) {
        app.importPhoto();
        app.swipe(SwipeDirection::left);
        app.wait(moment);
        app.goTo(Section::error);
        EXPECT_FALSE(app.shows(Config::TOOLTIP_TEXT) || app.isLocked() || app.dialogs.isOpen()) << moment.count();
        EXPECT_EQ(app.section(), Section::error);
    }
}

TEST_F(ShapeChoice, TheMenuOpensOnTheCurrentShapeAndLeafsInARing)
{
    app.importPhoto();
    app.chooseShape(nameOfShape(39));
    EXPECT_EQ(app.shape(), nameOfShape(39));
    EXPECT_THAT(app.analytics.hits, testing::Contains("event|effectmenu|click|no label"));

    app.tapAt({240, 200});
    app.settle();
    EXPECT_EQ(app.bar(), "discard [effect] save");
    EXPECT_EQ(pageOnShow(), 3);
    // A tap on the shape that is already chosen leaves the menu open, as the check below shows.
    app.tap(*menu().buttons()[39]);
    app.swipeMenu(SwipeDirection::left);
    app.wait(0.2s);
    app.tap(*menu().buttons()[0]); // while its page slides in
    app.settle();
    EXPECT_TRUE(menu().isOpen());
    // The tap during the slide chose nothing, and the swipe left went on from page 3 to page 0.
    // The swipe right then wraps back to 3.
    EXPECT_EQ(pageOnShow(), 0);
    app.swipeMenu(SwipeDirection::right);
    app.settle();
    EXPECT_EQ(pageOnShow(), 3);
}

TEST_F(ShapeChoice, ThePreviewFitsAboveTheBarAndShrinksAboveTheMenu)
{
    // The picture is fitted into the 480 by 760 above the bar and centred there. A photo of
    // 300x400 grows by 1.6 to 480x640, which leaves 60 above it; one of 180x320 grows by 2.375 to
    // 427.5x760, rounded to 428. Above the menu the square one shrinks from 480 to 432.
    const std::tuple<QSize, QRect, QRect> cases[] = {
        {{300, 400}, {0, 60, 480, 640}, {}},
        {{180, 320}, {26, 0, 428, 760}, {}},
        {{300, 300}, {0, 140, 480, 480}, {24, 43, 432, 432}},
    };
    for (const auto& [photo, resting, shrunk] : cases) {
        app.importPhoto(markedJpeg(photo));
        EXPECT_EQ(preview(), resting);
        // The second opening catches the picture on its way back.
        for (const Seconds pause : {0.4s, 0.22s, 1.0s}) {
            // Three taps open, close and reopen the menu. The 0.22 s after the second are too
            // short for the picture to come to rest, yet it must end in the same place.
            app.tapBar(BarButton::effect);
            app.wait(pause);
        }
        EXPECT_NEAR(preview().top(), 43, 1);
        EXPECT_NEAR(preview().center().x(), 240, 2);
        EXPECT_LT(preview().bottom(), 854 - menu().getCurrentHeight());
        EXPECT_GT(preview().height(), 400);
        // A null rectangle in the table means that only the looser checks above apply.
        EXPECT_TRUE(shrunk.isNull() || preview() == shrunk);
        app.tapBar(BarButton::effect);
        app.settle();
        EXPECT_EQ(preview(), resting);
    }
}

TEST(ShapeMenu, HasTwoLinesOfFiveButOneLineOfTenOnTheTablet)
{
    for (const TestProfile& profile : TestProfile::all()) {
        PhotoApp app(profile);
        app.start();
        app.importPhoto();
        app.tapBar(BarButton::effect);
        app.settle();
        app.saveScreenshot(QString("shapes-") + profile.name);
        std::set<double> lines;
        const QRectF aboveBar(0, 0, profile.size.width(), profile.size.height() - app.appVO().mainMenueHeight);
        for (const auto& button : app.main().effectMenue().buttons()) {
            // Buttons of all pages are counted, hidden ones too, so every page has to use the same
            // one or two heights.
            lines.insert(button->y());
            EXPECT_TRUE(aboveBar.contains(stageBounds(*button))) << profile.name;
        }
        EXPECT_EQ(lines.size(), profile.size == TestProfile::ipad.size ? 1U : 2U) << profile.name;
    }
}

} // namespace
} // namespace zepta

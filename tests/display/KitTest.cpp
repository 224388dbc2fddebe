/*
 * Tests the buttons, progress bar, hints, dots and staged fades on a stage of 720 by 1280 without
 * a window. Looks are checked by rasterizing the stage, touches are given in stage coordinates,
 * and fades are moved on by advancing the scheduler, so states halfway through can be tested. The
 * layout metrics and font sizes are set in the fixture's constructor, before a test builds a
 * control from appVO.
 */
#include "controller/ScreenRules.h"
#include "display/Box.h"
#include "display/ContentDisplayAnimator.h"
#include "display/DotComponent.h"
#include "display/HintBox.h"
#include "display/ProgressBar.h"
#include "display/QZButton.h"
#include "display/ShareIconButton.h"
#include "display/ShareMenueButton.h"
#include "display/ShareZeptaButton.h"
#include "events/ApplicationEvent.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "support/ModelFixture.h"

namespace zepta {

namespace {

// Joins the texts below a node depth first, in child order and without separators. The descent
// ends at a Text, and a tree without one gives an empty string.
QString textOf(const Node& node)
{
    if (const auto* text = dynamic_cast<const Text*>(&node))
        return text->text();
    QString all;
    for (const auto& child : node.children())
        all += textOf(*child);
    return all;
}

struct KitTest : ModelFixture {
    KitTest()
    {
        // The stage is declared below but already exists here, since member initializers run
        // before the constructor's body.
        setLayoutMetrics(appVO, stage->size());
        setFontSizes(appVO, 320, 720);
    }

    QImage picture() const { return rasterize(*stage, stage->size(), {.ground = opaqueWhite}); }

    void tapAt(QPointF position) const
    {
        stage->pointerDown(position);
        stage->pointerUp(position);
    }

    Ref<Stage> stage = make<Stage>(scheduler, QSize(720, 1280));
};

TEST_F(KitTest, PillButtonsHaveTheSizeAskedForAndNoSeams)
{
    EXPECT_EQ(make<QZButton>("OK", "ok", 500, 100, appVO)->bounds(), QRectF(0, 0, 500, 100));

    // The fractional position and width put edges between pixels, where a seam between pieces
    // would show as a jump in red.
    const auto button = stage->add<ShareMenueButton>("OK", "ok", 90, appVO, 600.5);
    button->setX(10.3);
    EXPECT_EQ(button->bounds().size(), QSizeF(600.5, 90));
    const QImage drawn = picture();
    // The button reaches from 10.3 to 610.8, so columns 11 to 609 are wholly covered and need no
    // allowance for blended ends.
    for (int x = 11; x < 610; ++x)
        ASSERT_NEAR(qRed(drawn.pixel(x, 15)), qRed(drawn.pixel(300, 15)), 2) << "at x " << x;
}

TEST_F(KitTest, AWiredButtonLooksPressedUnderTheFingerAndActsOnlyOnItsBar)
{
    const auto button = stage->add<ShareZeptaButton>("SHOP", "shop", 90, appVO);
    // The long label makes the button's content wider than its bar, so the tap at x 700 below
    // tests that the label does not extend the touch area.
    button->update("A LABEL THAT REACHES BEYOND THE BAR");
    int taps = 0;
    wireButton(*button, [&] { ++taps; });
    const QImage released = picture();

    stage->pointerDown({300, 45});
    EXPECT_NE(picture(), released);
    stage->pointerUp({300, 45});
    EXPECT_EQ(picture(), released);
    tapAt({700, 45});
    // The down and up at x 300 made this one tap; the one at x 700 added none.
    EXPECT_EQ(taps, 1);

    button->deactivate();
    EXPECT_EQ(picture().pixel(20, 10), 0xFFCCCCCC);
    button->reset();
    EXPECT_EQ(picture(), released);
}

TEST_F(KitTest, EveryNetworkHasItsOwnIconAndADeactivatedOneIsDeaf)
{
    std::vector<QImage> icons;
    for (const char* id : {"facebook", "twitter", "tumblr", "pinterest", "instagram", "email", "share"}) {
        const auto button = stage->add<ShareIconButton>(id);
        // Deactivating comes before the picture, so the icons must be distinct in their
        // deactivated look as well.
        button->deactivate();
        icons.push_back(rasterize(*button, {100, 100}));
        // The new icon is already in the list and counts itself, so 1 means that no earlier one is
        // equal.
        EXPECT_EQ(std::ranges::count(icons, icons.back()), 1) << id;
        button->on(TouchEvent::TAP, [id] { ADD_FAILURE() << id << " took a tap"; });
        tapAt({50, 50});
    }
}

TEST_F(KitTest, ProgressNamesTheProcessingOnlyOnceAndNeverForTheShop)
{
    const auto progress = stage->add<ProgressBar>(appVO, scheduler, 1280);
    progress->setType(ProgressType::load_shop);
    // Full progress would bring up the processing text for the general type, but the shop keeps
    // its own.
    progress->update(1);
    EXPECT_EQ(textOf(*progress), Config::TEXT_PROGRESS_BAR_SHOP);

    progress->reset();
    // The percentage is rounded up and is at least 1: 0.501 gives 51, while zero and not-a-number
    // both give 1.
    for (const auto& [fraction, percent] : {std::pair{0.0, 1}, {NOT_A_NUMBER, 1}, {0.5, 50}, {0.501, 51}, {0.99, 99}}) {
        progress->update(fraction);
        EXPECT_EQ(progress->percent(), percent) << fraction;
    }
    EXPECT_EQ(textOf(*progress), Config::TEXT_PROGRESS_BAR);
    // The text changes just above 0.99; exactly 0.99 still showed the ordinary one.
    progress->update(0.991);
    EXPECT_EQ(textOf(*progress), Config::TEXT_PROGRESS_BAR_PROCESS);

    // The processing text has been used up by the run before, and reset() does not bring it back.
    progress->reset();
    progress->update(1);
    EXPECT_EQ(textOf(*progress), Config::TEXT_PROGRESS_BAR);
}

TEST_F(KitTest, ProgressThatStartsDuringAFadeOutStays)
{
    const auto progress = stage->add<ProgressBar>(appVO, scheduler, 1280);
    int hidden = 0;
    progress->on(ApplicationEvent::PROGRESS_BAR_HIDDEN, [&] { ++hidden; });
    progress->hide();
    // The event comes with the call to hide(), before any time has passed for the fade.
    EXPECT_EQ(hidden, 1);

    // The fade is still under way at this point. If reset() left it running, the following second
    // would finish it and hide the bar.
    scheduler.advance(0.2s);
    progress->reset();
    scheduler.advance(1s);
    EXPECT_TRUE(progress->visible());
    EXPECT_EQ(progress->alpha(), 1);
}

TEST_F(KitTest, HintsKeepTheirOwnRules)
{
    const auto hints = stage->add<HintBox>(appVO, scheduler);
    // A value outside the known hints is ignored and leaves the box closed.
    hints->display({static_cast<HintId>(99)});
    EXPECT_FALSE(hints->isOpen());

    hints->display({HintId::effect_shake});
    // This hint has no time limit and is still open after a minute, unlike the saved-image hint
    // below.
    scheduler.advance(1min);
    EXPECT_TRUE(hints->isOpen());
    // The expected centre is y 569, above the stage's middle at 640.
    EXPECT_NEAR(hints->bounds().center().y(), (1280 - 142) / 2.0, 1);
    // The hit test finds the stage itself, so touches pass through an open hint.
    EXPECT_EQ(stage->hitTest(hints->bounds().center()), stage.get());

    // The new hint replaces the open one. It is still open after 2.29 seconds and has gone by
    // 2.69.
    hints->display({HintId::image_saved});
    scheduler.advance(2.29s);
    EXPECT_EQ(textOf(*hints), Config::HINT_BOX_TEXT_IMAGE_SAVED);
    EXPECT_TRUE(hints->isOpen());
    scheduler.advance(0.4s);
    EXPECT_FALSE(hints->visible());

    hints->display({HintId::effect_shake});
    EXPECT_FALSE(hints->isOpen()) << "it is shown only once";
}

TEST_F(KitTest, OnlyTheLastSelectedDotEndsUpBlue)
{
    const auto dots = stage->add<DotComponent>(appVO, scheduler, 4);
    dots->setY(20);
    dots->select(1);
    scheduler.advance(0.1s);
    // Selects another dot only 0.1 seconds after the first, so that an animation still running on
    // dot 1 could spoil its final colour. Dots count from 0, which makes dot 2 the third, at x
    // 100.
    dots->select(2);
    scheduler.advance(0.2s);

    const QImage drawn = picture();
    const std::array colors{drawn.pixel(7, 20), drawn.pixel(53, 20), drawn.pixel(100, 20), drawn.pixel(146, 20)};
    EXPECT_THAT(colors, testing::ElementsAre(0xFFCCCCCC, 0xFFCCCCCC, 0xFF3D58B9, 0xFFCCCCCC));
}

TEST_F(KitTest, StagedFadesRunOneAfterAnother)
{
    const ContentDisplayAnimator::List items{make<Box>(0, 1, 1), make<Box>(0, 1, 1), make<Box>(0, 1, 1)};
    ContentDisplayAnimator animator(scheduler);
    int done = 0;
    animator.on(ContentDisplayAnimatorEvent::CONTENT_REMOVED, [&] { ++done; });

    animator.initRemove(items);
    // One fade takes 0.3 seconds: after 0.45 the first box is gone, the second is halfway and the
    // third untouched. At 0.91 all three are past their end at 0.9, and the event has come once.
    scheduler.advance(0.45s);
    EXPECT_EQ(items[0]->alpha(), 0);
    EXPECT_NEAR(items[1]->alpha(), 0.5, 0.1);
    EXPECT_EQ(items[2]->alpha(), 1);
    EXPECT_EQ(done, 0);
    scheduler.advance(0.46s);
    EXPECT_EQ(done, 1);
}

} // namespace

} // namespace zepta

/*
 * Feeds pointer events to a stage and reads back, through a shared log, which nodes heard what.
 * The touch tests press and release at chosen points, while the fixture's scheduler supplies the
 * time between. Further tests cover repaint requests, sizes, the order of children and tweens, and
 * the last one covers an event source by itself.
 */
#include "platform/scene/Stage.h"
#include "platform/scene/Shape.h"

#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers share one log: pads write to it, and drag hands it over and empties it, so that a
// gesture shows its own events alone.
class StageTest : public testing::Test {
protected:
    /// A 100 x 100 container that logs its touches.
    Ref<Container> addPad(Container& parent, const std::string& name)
    {
        auto pad = parent.add<Container>();
        pad->addChild(Shape::rectangle({0, 0, 100, 100}, 0xFF0000));
        for (const auto* type : {&TouchEvent::PRESS, &TouchEvent::RELEASE, &TouchEvent::TAP, &TouchEvent::SWIPE})
            pad->on(*type, [this, name, type] { log.push_back(name + " " + std::string(type->name)); });
        return pad;
    }

    std::vector<std::string> drag(QPointF from, QPointF to, Seconds time = 0.1s)
    {
        stage.pointerDown(from);
        scheduler.advance(time);
        stage.pointerUp(to);
        return std::exchange(log, {});
    }

    std::vector<std::string> tap(QPointF point) { return drag(point, point); }

    Scheduler scheduler;
    // Declared after the scheduler, since members are built in that order and the stage takes the
    // scheduler.
    Stage stage{scheduler, {480, 854}};
    std::vector<std::string> log;
};

TEST_F(StageTest, TellsTapsFromSwipesAndSlowDrags)
{
    const auto pad = addPad(stage, "pad");
    std::optional<SwipeDirection> direction;
    pad->on(TouchEvent::SWIPE, [&](const TouchEvent& touch) { direction = touch.direction; });

    EXPECT_THAT(drag({50, 50}, {55, 52}), ElementsAre("pad press", "pad release", "pad tap"));
    EXPECT_THAT(drag({90, 50}, {10, 60}), ElementsAre("pad press", "pad release", "pad swipe"));
    EXPECT_EQ(direction, SwipeDirection::left);
    EXPECT_THAT(drag({50, 50}, {60, 400}), ElementsAre("pad press", "pad release", "pad swipe"));
    EXPECT_EQ(direction, SwipeDirection::down);
    EXPECT_THAT(drag({90, 50}, {10, 50}, 2s), ElementsAre("pad press", "pad release"));
    // The release at 105 lies past the pad's edge at 100: the pad still hears it, but it makes no
    // tap.
    EXPECT_THAT(drag({95, 50}, {105, 50}), ElementsAre("pad press", "pad release")) << "slid off";
}

TEST_F(StageTest, HitsThroughMasksAndSwitches)
{
    addPad(stage, "under");
    const auto over = addPad(stage, "over");
    const auto pressed = [this](QPointF point) { return tap(point).at(0); };

    over->setAlpha(0);
    EXPECT_EQ(pressed({50, 50}), "over press");
    // The disc is centred on the pad's corner: (10, 10) is about 14 away and inside the radius of
    // 30, (25, 25) is about 35 away and outside.
    over->setMask(Shape::disc(30, 0));
    EXPECT_EQ(pressed({10, 10}), "over press");
    EXPECT_EQ(pressed({25, 25}), "under press");
    // Takes the pad itself out of the search but not the containers in it, as the child added next
    // shows.
    over->setTouchable(false);
    EXPECT_EQ(pressed({10, 10}), "under press");
    addPad(*over, "child");
    EXPECT_EQ(pressed({10, 10}), "child press");
    over->setChildrenTouchable(false);
    EXPECT_EQ(pressed({10, 10}), "under press");
    over->setTouchable(true);
    EXPECT_EQ(pressed({10, 10}), "over press");
    over->setVisible(false);
    EXPECT_EQ(pressed({10, 10}), "under press");
}

TEST_F(StageTest, SurvivesListenersThatChangeTheTree)
{
    Container* pad = addPad(stage, "pad").get();
    pad->on(TouchEvent::PRESS, [pad] {
        // Removes the very shape that was hit, so the tap has to be matched to the pad and not to
        // the shape.
        pad->removeChildren();
        pad->addChild(Shape::rectangle({0, 0, 100, 100}, 0x0000FF));
    });
    pad->on(TouchEvent::TAP, [pad] { pad->removeFromParent(); });
    EXPECT_THAT(tap({50, 50}), ElementsAre("pad press", "pad release", "pad tap"));
    EXPECT_THAT(tap({50, 50}), IsEmpty());
}

TEST_F(StageTest, AsksForARepaintOnlyWhenThePictureChanges)
{
    const auto pad = addPad(stage, "pad");
    const auto mask = Shape::disc(30, 0);
    pad->setMask(mask);
    const auto repaints = [this](auto change) {
        stage.markPainted();
        change();
        return stage.needsPaint();
    };

    EXPECT_TRUE(repaints([&] { pad->setX(1); }));
    EXPECT_FALSE(repaints([&] { pad->setX(1); }));
    EXPECT_TRUE(repaints([&] { mask->setX(1); }));
    EXPECT_TRUE(repaints([&] { pad->setVisible(false); }));
    // The pad was hidden by the step before, so movement inside it shows nowhere.
    EXPECT_FALSE(repaints([&] {
        pad->children().front()->tweenTo(scheduler, {.rotation = 90}, {.duration = 1s});
        scheduler.advance(1s);
    }));
}

TEST_F(StageTest, SizesNodesByTheirBoundsAndRaisesAPresentChild)
{
    const auto first = addPad(stage, "first");
    addPad(stage, "second");
    addPad(*first, "hidden")->setX(100);
    first->children().back()->setVisible(false);

    first->setScaleX(-1);
    first->fitWidth(50);
    // The hidden child counts: it makes the pad 200 wide, so the scale is 50 / 200 = 0.25, the
    // height 25, and the mirrored pad reaches left from 0.
    EXPECT_EQ(first->bounds(), QRectF(-50, 0, 50, 25));

    stage.addChild(first);
    EXPECT_EQ(stage.children().size(), 2U);
    EXPECT_EQ(stage.children().back(), first);
}

TEST_F(StageTest, LetsANewTweenTakeOverOnlyItsProperties)
{
    auto pad = addPad(stage, "pad");
    const auto timing = [this](const char* name) {
        return Timing{.duration = 1s, .ease = Ease::linear, .onComplete = [this, name] { log.emplace_back(name); }};
    };
    pad->tweenTo(scheduler, {.x = 100, .y = 100}, timing("move"));
    pad->tweenTo(scheduler, {.alpha = 0}, timing("fade out"));
    scheduler.advance(0.5s);
    pad->tweenTo(scheduler, {.x = 0, .alpha = 1}, timing("back"));
    scheduler.advance(0.5s);
    // At 0.5 s, x and alpha stood at 50 and 0.5; half of the new tween takes them to 25 and 0.75,
    // while y goes on to 100 with the old one.
    EXPECT_EQ(QPointF(pad->x(), pad->y()), QPointF(25, 100));
    EXPECT_EQ(pad->alpha(), 0.75);

    stage.removeChildren();
    pad.reset();
    scheduler.advance(1s);
    // The fade had lost its only property to the later tween, so it does not report completion
    // either.
    EXPECT_THAT(log, ElementsAre("move")) << "a tween ends with its node";
}

TEST(EventSource, SkipsListenersThatWereRemovedOrLostTheirSender)
{
    static constexpr EventType<int> counted{"counted"};
    auto source = std::make_unique<EventSource>();
    std::vector<int> heard;
    Handle second;
    // A count of 1 cancels the second listener in the midst of a dispatch, and 2 destroys the
    // source itself, so the third listener hears only the 1.
    source->on(counted, [&](int count) { count == 1 ? second.cancel() : source.reset(); });
    second = source->listen(counted, [&] { heard.push_back(-1); });
    const Handle third = source->listen(counted, [&](int count) { heard.push_back(count); });

    source->dispatch(counted, 1);
    source->dispatch(counted, 2);
    EXPECT_THAT(heard, ElementsAre(1));
}

} // namespace
} // namespace zepta

/*
 * Drives a text field by its own calls and by pointer input on a stage. Time moves only when a
 * test advances the scheduler, so blinking and dragging need no real waiting. The field covers 200
 * x 30 of a 400 x 100 stage, which leaves room to press and look beside it.
 */
#include "platform/scene/InputField.h"

#include "platform/render/Compositor.h"
#include "platform/scene/Stage.h"

#include <gmock/gmock.h>

namespace zepta {
namespace {

using Step = InputField::Step;

struct InputFieldTest : testing::Test {
    void tap(double x)
    {
        stage->pointerDown({x, 15});
        stage->pointerUp({x, 15});
    }

    bool repaintsWithin(Seconds span)
    {
        // Clears earlier paint requests, so that only one made within the span counts.
        stage->markPainted();
        scheduler.advance(span);
        return stage->needsPaint();
    }

    const TextFormat format{.size = 20};
    Scheduler scheduler;
    Ref<Stage> stage = make<Stage>(scheduler, QSize(400, 100));
    Ref<InputField> field = stage->add<InputField>(format, QSizeF(200, 30));
};

TEST_F(InputFieldTest, EditsWholeCharactersAndStopsAtBothEnds)
{
    field->setText("a😀e\u0301");
    field->erase(Step::forward);
    // Takes the e together with its accent U+0301; the forward erase before it found nothing
    // behind the cursor.
    field->erase(Step::back);
    EXPECT_EQ(field->text(), "a😀");
    field->moveCursor(Step::back);
    field->erase(Step::forward);
    field->moveCursor(Step::toStart);
    field->erase(Step::back);
    field->insert("b\r\n\tc");
    EXPECT_EQ(field->text(), "bca");

    field->extendSelection(Step::toStart);
    // Drops the selection of "bc" and lands at its right end, so the x's go between c and a.
    field->moveCursor(Step::forward);
    field->insert(QString(100'000, 'x'));
    EXPECT_EQ(field->text(), "bc" + QString(InputField::maxLength - 3, 'x') + "a");
}

TEST_F(InputFieldTest, APressPlacesTheCursorAndADragSelectsEvenBeyondTheField)
{
    field->setText("hello world");
    stage->pointerDown({ScaledFace(format.face, format.size).advance("hello ") + 2, 15});
    stage->pointerMove({350, 80});
    scheduler.advance(2s);
    stage->pointerUp({350, 80});
    // The pointer is up by now, so this move must not change the selection.
    stage->pointerMove({0, 15});
    EXPECT_EQ(field->selectedText(), "world");

    field->insert("you");
    EXPECT_EQ(field->text(), "hello you");
}

TEST_F(InputFieldTest, ALongTextScrollsToTheCursorAndStaysInside)
{
    tap(10);
    field->insert(QString(60, 'm') + "|");
    const QImage beside = rasterize(*stage, stage->size()).copy(201, 0, 199, 100);
    EXPECT_EQ(beside, rasterize(Container(), beside.size()));
    EXPECT_EQ(field->width(), 200);

    // The view has scrolled to the end, so the right edge is next to the "|".
    tap(199);
    field->insert("!");
    EXPECT_TRUE(field->text().endsWith("|!"));
}

TEST_F(InputFieldTest, BlinksOnlyWhileItHasTheFocus)
{
    EXPECT_FALSE(repaintsWithin(2s));
    tap(10);
    EXPECT_TRUE(repaintsWithin(0.6s));
    tap(300);
    EXPECT_FALSE(repaintsWithin(2s));

    tap(10);
    field->setVisible(false);
    scheduler.advance(1s);
    // A hidden field must leave no blink timer behind, even though it had the focus.
    EXPECT_FALSE(scheduler.nextDue());
}

} // namespace
} // namespace zepta

/*
 * Sends synthetic mouse, touch, key and clipboard input to a real window and checks what reaches
 * the stage behind it. The fixture's listeners write a word for each event into one list, so a
 * test can check both which events came and in what order. The window is half the stage's size, so
 * a window position is doubled on its way in: (55, 200) lands at (110, 400) on the stage. Drawing
 * is checked through grabbed pixels and a count of the square's draws.
 */
#include "desktop/StageWindow.h"

#include "desktop/DesktopApplication.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Shape.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <atomic>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;

/// A stage of 400 by 800 in a window of half that size, with a red square around its middle.
struct StageWindowTest : testing::Test {
    struct Square : Shape {
        using Shape::Shape;
        void draw(Canvas& canvas) const override
        {
            ++drawn;
            Shape::draw(canvas);
        }
        // Mutable because draw() is const, and atomic so that the count stays well defined if
        // drawing runs on another thread than the test.
        mutable std::atomic<int> drawn = 0;
    };

    StageWindowTest()
    {
        QPainterPath outline;
        // On the stage this spans x 100 to 300 and y 300 to 500, in the window x 50 to 150 and y
        // 150 to 250. The positions used in the tests lie just inside or outside these edges.
        outline.addRect(100, 300, 200, 200);
        square = stage->add<Square>(outline, QRgb{0xFF0000});
        square->on(TouchEvent::TAP, [this] { heard.emplace_back("tap"); });
        square->on(TouchEvent::SWIPE, [this](const TouchEvent& touch) {
            heard.emplace_back(touch.direction == SwipeDirection::left ? "left" : "right");
        });
        application.on(Application::KEY_DOWN,
                       [this](int key) { heard.emplace_back(key == Application::BACK_KEY ? "back" : "other"); });
        window.setFixedSize(200, 400);
        window.show();
        // Keys need an active window, and the events still queued are handled here so that they do
        // not disturb a test's draw count.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    // The order of these members matters: the stage takes the scheduler, the window the stage and
    // the application the window, and destruction runs in reverse.
    Scheduler scheduler;
    Ref<Stage> stage = make<Stage>(scheduler, QSize(400, 800));
    Ref<Square> square;
    std::vector<std::string> heard;
    StageWindow window{*stage};
    DesktopApplication application{window};
};

TEST(StageWindowSize, IsTheStageUnlessTheScreenIsSmaller)
{
    EXPECT_EQ(StageWindow::sizeFor({480, 854}, {1920, 1040}, 1), QSize(480, 854));
    // The last argument divides the stage's size: 960 / 2 by 1708 / 2.
    EXPECT_EQ(StageWindow::sizeFor({960, 1708}, {1920, 1040}, 2), QSize(480, 854));
    // The height is the tighter limit here: 1536 * 1040 / 2048 = 780. In the next case it is the
    // width, and 360 / 720 halves both sides.
    EXPECT_EQ(StageWindow::sizeFor({1536, 2048}, {1920, 1040}, 1), QSize(780, 1040));
    EXPECT_EQ(StageWindow::sizeFor({720, 1280}, {360, 2000}, 1), QSize(360, 640));
}

TEST_F(StageWindowTest, ShowsTheStageScaledOnWhiteAndRendersOnlyChanges)
{
    const int drawn = square->drawn;
    const QImage shown = window.grab().toImage();
    // This pixel is (104, 304) on the stage, just inside the square; the next one is (96, 296),
    // just outside.
    EXPECT_EQ(shown.pixel(52, 152), 0xFFFF0000);
    EXPECT_EQ(shown.pixel(48, 148), 0xFFFFFFFF);
    EXPECT_EQ(square->drawn, drawn);

    // The left edge moves to 150 on the stage, 75 in the window, which leaves pixel 52 white. The
    // redraw comes later from the event loop, so the test has to wait for it.
    square->setX(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return square->drawn > drawn; }));
    EXPECT_EQ(window.grab().toImage().pixel(52, 152), 0xFFFFFFFF);
}

TEST_F(StageWindowTest, MouseAndFingerTapAndSwipeAtStagePositions)
{
    // At x 90 on the stage this misses the square; the right click after it is inside but must not
    // count as a tap.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {45, 200});
    QTest::mouseClick(&window, Qt::RightButton, {}, {55, 200});
    EXPECT_THAT(heard, ElementsAre());

    QTest::mouseClick(&window, Qt::LeftButton, {}, {55, 200});
    // Press and release are both on the square, at x 280 and 120, so only the distance makes this
    // a swipe instead of a tap.
    QTest::mousePress(&window, Qt::LeftButton, {}, {140, 200});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {60, 200});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each temporary sequence sends its event when it is destroyed at the end of the statement, so
    // press, move and release arrive separately.
    QTest::touchEvent(window.windowHandle(), screen.get()).press(0, {60, 200});
    QTest::touchEvent(window.windowHandle(), screen.get()).move(0, {140, 200});
    QTest::touchEvent(window.windowHandle(), screen.get()).release(0, {140, 200});
    EXPECT_THAT(heard, ElementsAre("tap", "left", "right"));
}

TEST_F(StageWindowTest, ArrowsSwipeAndOnlyAFreshEscIsTheBackKey)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Escape})
        QTest::keyClick(&window, key);
    // The last argument marks the event as an auto-repeat, as from a key held down; it must not
    // add a second "back".
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Escape, {}, {}, true);
    QApplication::sendEvent(&window, &held);
    EXPECT_THAT(heard, ElementsAre("left", "right", "back"));
}

TEST_F(StageWindowTest, AFocusedFieldTakesTheEditingKeysButNotEsc)
{
    const auto field = stage->add<InputField>(TextFormat{.size = 20}, QSizeF(400, 40));
    // At (20, 20) on the stage this hits the field and gives it the focus that the keys below
    // depend on.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {10, 10});
    QTest::keyClicks(&window, "me@exx");
    QTest::keyClick(&window, Qt::Key_Backspace);
    // Backspace has left "me@ex"; pasting completes the address and drops the line break.
    QApplication::clipboard()->setText("ample.org\n");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "me@example.org");

    // Selects the final "g", which the cut moves to the clipboard. Left then steps before the "r"
    // and Delete removes it, and no "left" is heard because the field took the arrows.
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Delete);
    field->on(InputField::ENTER, [this] { heard.emplace_back("enter"); });
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "me@example.o");
    EXPECT_EQ(QApplication::clipboard()->text(), "g");
    EXPECT_THAT(heard, ElementsAre("enter", "back"));
}

TEST_F(StageWindowTest, LosingAndRegainingTheFocusDeactivatesAndActivates)
{
    application.on(Application::ACTIVATE, [this] { heard.emplace_back("activate"); });
    application.on(Application::DEACTIVATE, [this] { heard.emplace_back("deactivate"); });
    // Emitting the signal directly stands for a change of focus, so the test does not depend on
    // the window system.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate"));
}

} // namespace
} // namespace zepta

/*
 * Runs a scheduler on the real clock through Qt's event loop and checks when its driver wakes.
 * Tests schedule work, run the loop until some of that work quits it, and then look at the time or
 * at what ran.
 */
#include "desktop/SchedulerDriver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gmock/gmock.h>

namespace zepta {
namespace {

struct SchedulerDriverTest : testing::Test {
    void runFor(Seconds span)
    {
        const Handle end = scheduler.after(span, [this] { loop.quit(); });
        loop.exec();
    }

    QEventLoop loop;
    Scheduler scheduler{Scheduler::Clock::real};
    SchedulerDriver driver{scheduler};
};

TEST_F(SchedulerDriverTest, NewWorkCutsALongSleepShortAndNeverRunsEarly)
{
    // Some 1.6 trillion milliseconds, far more than a 32-bit int holds; a wait cut down to fit
    // must not set the work off.
    const Handle distant = scheduler.after(std::chrono::years(50), [] { FAIL(); });
    runFor(30ms);
    EXPECT_GE(scheduler.now(), 30ms);
}

TEST_F(SchedulerDriverTest, GivesFramesNoFasterThanTheFrameRate)
{
    int frames = 0;
    const Handle counting = scheduler.everyFrame([&] {
        if (++frames == 12)
            loop.quit();
    });
    loop.exec();
    // Twelve frames have eleven periods between them.
    EXPECT_GE(scheduler.now(), 11 * Scheduler::framePeriod);
}

TEST_F(SchedulerDriverTest, SleepsWhileATweenWaitsAndOnceItIsOver)
{
    struct WakeCounter : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            // Adds one for each timer event of any object, and false lets the event through.
            wakes += event->type() == QEvent::Timer;
            return false;
        }
        int wakes = 0;
    } counter;
    qApp->installEventFilter(&counter);

    double progress = 0;
    const Handle tween = scheduler.tween({.duration = 20ms, .delay = 200ms}, [&](double p) { progress = p; });
    // The tween moves from 200 to 220 ms; a driver that woke for frames before or after would
    // exceed the limit below.
    runFor(400ms);
    EXPECT_EQ(progress, 1);
    EXPECT_LT(counter.wakes, 10);
}

TEST_F(SchedulerDriverTest, GoesOnAfterAnException)
{
    bool ran = false;
    // Due at the same time as the next, so its exception must not take that one along.
    const Handle failing = scheduler.after(0s, [] { throw std::runtime_error("on purpose"); });
    const Handle next = scheduler.after(0s, [&] { ran = true; });
    runFor(10ms);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace zepta

#include "desktop/SchedulerDriver.h"

#include "desktop/Guarded.h"
#include "settings/Config.h"

#include <algorithm>

namespace zepta {

namespace {

constexpr auto framePeriod = std::chrono::round<Scheduler::Time>(1.0s / Config::FRAME_RATE);
/// Well inside the range of a QTimer.
constexpr Scheduler::Time longestSleep = 24h;

} // namespace

SchedulerDriver::SchedulerDriver(Scheduler& scheduler) : _scheduler(scheduler)
{
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { wake(); });
    _scheduler.onWorkAdded = [this] { planWaking(); };
    planWaking();
}

SchedulerDriver::~SchedulerDriver()
{
    _scheduler.onWorkAdded = {};
}

void SchedulerDriver::wake()
{
    // Frames keep to a fixed beat, so waking a little late does not lower the rate. Missed beats are dropped.
    const Scheduler::Time now = _scheduler.now();
    if (now >= _nextFrame)
        _nextFrame = now + framePeriod - (now - _nextFrame) % framePeriod;
    guarded([this] { _scheduler.runDue(); });
    planWaking();
}

void SchedulerDriver::planWaking()
{
    std::optional<Scheduler::Time> next = _scheduler.nextDue();
    if (_scheduler.wantsFrames())
        next = std::min(next.value_or(_nextFrame), _nextFrame);
    if (!next) {
        _alarm.stop();
        return;
    }
    const auto sleep = std::clamp<Scheduler::Time>(*next - _scheduler.now(), 0s, longestSleep);
    _alarm.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
}

} // namespace zepta

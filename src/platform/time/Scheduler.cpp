/*
 * Timers, frame callbacks and tweens are all stored as one kind of task, with a due time, a frame
 * callback or both. The list refers to tasks weakly and the returned handle owns them, so dropping
 * the handle cancels the work. `runDue` runs the due actions in order of time, then one round of
 * frames, and last clears out finished tasks. On the manual clock, `advance` steps from one due
 * time or frame to the next and calls `runDue` at each.
 */
#include "platform/time/Scheduler.h"

namespace zepta {

namespace {

Scheduler::Time toTime(Seconds span)
{
    // Spans can come from a server: one that is negative or no number counts as none, a huge one as a century.
    constexpr Seconds longest = std::chrono::years(100);
    return std::chrono::round<Scheduler::Time>(span > 0s ? std::min(span, longest) : 0s);
}

} // namespace

struct Scheduler::Task {
    std::optional<Time> due; ///< when `action` runs
    Time period{0};          ///< above 0 for a repeating timer
    Action action;
    Time framesFrom{0}; ///< from when `frame` runs
    Action frame;
    bool done = false;
};

Scheduler::Scheduler(Clock clock) : _clock(clock) {}

Scheduler::Time Scheduler::now() const
{
    if (_clock == Clock::manual)
        return _manualNow;
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - _start);
}

QDateTime Scheduler::dateTime() const
{
    if (_clock == Clock::real)
        return QDateTime::currentDateTime();
    return QDateTime(QDate(2024, 6, 15), QTime(12, 0)).addMSecs(_manualNow / 1ms);
}

Handle Scheduler::after(Seconds delay, Action action)
{
    return add({.due = now() + toTime(delay), .action = std::move(action)});
}

Handle Scheduler::every(Seconds period, Action action)
{
    // A period of zero would make `run` treat the task as a one-time timer.
    const Time step = std::max<Time>(toTime(period), 1ms);
    return add({.due = now() + step, .period = step, .action = std::move(action)});
}

Handle Scheduler::everyFrame(Action action)
{
    return add({.frame = std::move(action)});
}

Handle Scheduler::tween(Timing timing, std::function<void(double)> step)
{
    const Time start = now() + toTime(timing.delay);
    const Time length = toTime(timing.duration);
    // `step` is copied here because the frame callback below takes the original by move.
    auto finish = [step, onComplete = std::move(timing.onComplete)] {
        step(1);
        if (onComplete)
            onComplete();
    };
    auto frame = [this, step = std::move(step), start, length, ease = timing.ease] {
        // A tween without length skips its frames, which avoids dividing by zero; `finish` still
        // delivers the 1.
        if (length > 0s)
            step(eased(ease, Seconds(now() - start) / length));
    };
    return add({.due = start + length, .action = std::move(finish), .framesFrom = start, .frame = std::move(frame)});
}

Handle Scheduler::add(Task task)
{
    auto shared = std::make_shared<Task>(std::move(task));
    _tasks.push_back(shared);
    if (onWorkAdded)
        onWorkAdded();
    // A running task outlives its handle, so cancelling has to mark it as well.
    return Handle::onCancel([shared] { shared->done = true; });
}

void Scheduler::advance(Seconds span)
{
    const Time end = _manualNow + toTime(span);
    do {
        const Time limit = wantsFrames() ? std::min(end, _manualNow + framePeriod) : end;
        // The clamp keeps an overdue task from turning the clock back. With frames wanted and no
        // timers, 40 ms from zero stop at 16667, 33334 and 40000 µs.
        _manualNow = std::clamp(nextDue().value_or(limit), _manualNow, limit);
        // Runs at least once, even for an empty span, and again while callbacks leave work due by
        // `end`.
        runDue();
    } while (_manualNow < end || firstDue(end));
}

void Scheduler::runDue()
{
    // Fixed once, so on the real clock work that falls due during the loop waits for the next
    // call.
    const Time limit = now();
    while (const auto task = firstDue(limit))
        run(*task);
    runFrame();
    // Erasing waits until here because `runFrame` walks the list by index.
    std::erase_if(_tasks, [](const auto& weak) {
        const auto task = weak.lock();
        return !task || task->done;
    });
}

std::optional<Scheduler::Time> Scheduler::nextDue() const
{
    std::optional<Time> next;
    for (const auto& weak : _tasks) {
        const auto task = weak.lock();
        if (!task || task->done || !task->due)
            continue;
        // A tween still in its delay counts by its start, so that its frames begin on time: delay
        // 1 s and duration 2 s give 1 s, then 3 s.
        const Time time = task->framesFrom > now() ? task->framesFrom : *task->due;
        next = std::min(next.value_or(time), time);
    }
    return next;
}

bool Scheduler::wantsFrames() const
{
    return std::ranges::any_of(_tasks, [time = now()](const auto& weak) {
        const auto task = weak.lock();
        return task && !task->done && task->frame && task->framesFrom <= time;
    });
}

std::shared_ptr<Scheduler::Task> Scheduler::firstDue(Time limit) const
{
    std::shared_ptr<Task> first;
    for (const auto& weak : _tasks) {
        auto task = weak.lock();
        // The strict comparison lets the task added first win a tie.
        if (task && !task->done && task->due && *task->due <= limit && (!first || task->due < first->due))
            first = std::move(task);
    }
    return first;
}

void Scheduler::run(Task& task)
{
    if (task.period > 0s) {
        // Counted from now, so missed turns are not made up: a 100 ms timer run at 250 ms is next
        // due at 350.
        task.due = now() + task.period;
        task.action();
        return;
    }
    // The handle may be kept for long; what the action captured should not be.
    task.done = true;
    task.frame = {};
    // Marked done before this call, a tween gets no further frame after its final step.
    std::exchange(task.action, {})();
}

void Scheduler::runFrame()
{
    // By index: a callback may add tasks, which get their first frame next time.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // The lock keeps the task alive even if its callback drops the handle.
        const auto task = _tasks[i].lock();
        if (task && !task->done && task->frame && task->framesFrom <= now())
            task->frame();
    }
}

} // namespace zepta

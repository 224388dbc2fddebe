#pragma once

#include "platform/time/Ease.h"
#include "platform/time/Handle.h"

#include <QDateTime>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zepta {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// How a tween runs.
struct Timing {
    Seconds duration{0};
    Ease ease = Ease::sineInOut;
    Seconds delay{0};
    std::function<void()> onComplete;
};

/// Runs timers, per-frame callbacks and tweens, on the real clock or on one that a test advances.
class Scheduler {
public:
    using Time = std::chrono::microseconds;
    using Action = std::function<void()>;
    enum class Clock { manual, real };

    static constexpr Time framePeriod{16'667};

    explicit Scheduler(Clock clock = Clock::manual);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The time since the scheduler was made.
    Time now() const;
    /// The local date and time. On the manual clock it starts at noon on 15 June 2024.
    QDateTime dateTime() const;

    /// Never runs the action before returning, even without a delay.
    Handle after(Seconds delay, Action action);
    Handle every(Seconds period, Action action);
    Handle everyFrame(Action action);
    /// Calls `step` with the eased progress on every frame, last with exactly 1, and then `timing.onComplete`.
    Handle tween(Timing timing, std::function<void(double)> step);

    /// Manual clock: lets `span` pass, running everything at its exact time, with a frame at least every period.
    void advance(Seconds span);

    /// Real clock: runs whatever is due and one frame.
    void runDue();
    /// When the next timer or tween start or end is due.
    std::optional<Time> nextDue() const;
    /// Whether a tween is under way or a per-frame callback is set.
    bool wantsFrames() const;
    /// Called whenever work is added, so that a sleeping driver can plan anew.
    Action onWorkAdded;

private:
    struct Task;

    Handle add(Task task);
    std::shared_ptr<Task> firstDue(Time limit) const;
    void run(Task& task);
    void runFrame();

    Clock _clock;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    Time _manualNow{0};
    std::vector<std::weak_ptr<Task>> _tasks;
};

} // namespace zepta

#pragma once

#include "platform/time/Scheduler.h"

#include <QTimer>

namespace zepta {

/// Runs a scheduler from the event loop: 60 times a second while it wants frames, otherwise only when work is due.
class SchedulerDriver {
public:
    explicit SchedulerDriver(Scheduler& scheduler);
    SchedulerDriver(const SchedulerDriver&) = delete;
    SchedulerDriver& operator=(const SchedulerDriver&) = delete;
    ~SchedulerDriver();

private:
    void wake();
    void planWaking();

    Scheduler& _scheduler;
    Scheduler::Time _nextFrame{0};
    QTimer _alarm;
};

} // namespace zepta

/// The facts of the device that the window stands in for, and those of the machine and process beneath it.
#pragma once

#include "platform/device/System.h"

namespace zepta {

class Scheduler;

class DesktopSystem : public System {
public:
    DesktopSystem(Scheduler& scheduler, DeviceFacts facts) : _scheduler(scheduler), _facts(std::move(facts)) {}

    /// A one-way digest of the machine id, different for each purpose; empty on a machine without one.
    static QString identifierFor(const QString& purpose);

    DeviceFacts facts() const override { return _facts; }
    Handle requestDeviceId(const QString& appId, std::function<void(const QString&)> onAnswer) override;
    Handle requestAndroidProperties(std::function<void(const AndroidProperties&)> onAnswer) override;
    MemoryUsage memory() const override;
    void releaseMemory() override;

private:
    Scheduler& _scheduler;
    DeviceFacts _facts;
};

} // namespace zepta

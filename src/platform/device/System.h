/// What the device knows about itself and about the app's process.
#pragma once

#include "platform/time/Handle.h"

#include <QSize>
#include <QString>

#include <functional>

namespace zepta {

struct DeviceFacts {
    QString os; ///< Such as "iPhone OS 9.3 iPad5,3".
    double dpi = 0;
    QSize resolution;
    QString appVersion;
};

struct AndroidProperties {
    QString heapSize; ///< A number and its unit letter, such as "256m".
    QString brand;
    QString model;
    QString osName;
    QString osVersion;
};

/// In bytes.
struct MemoryUsage {
    qint64 inUse = 0;
    qint64 heldUnused = 0;
    qint64 process = 0;
};

class System {
public:
    virtual ~System() = default;

    virtual DeviceFacts facts() const = 0;

    /// Answers at once or later with an identifier that is the same on every start of this app on this device.
    virtual Handle requestDeviceId(const QString& appId, std::function<void(const QString&)> onAnswer) = 0;

    /// Answers after the call has returned.
    virtual Handle requestAndroidProperties(std::function<void(const AndroidProperties&)> onAnswer) = 0;

    virtual MemoryUsage memory() const = 0;

    /// Hands freed memory back to the operating system.
    virtual void releaseMemory() = 0;
};

} // namespace zepta

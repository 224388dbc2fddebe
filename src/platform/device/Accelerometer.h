/// Tells how the device is being moved.
#pragma once

#include "platform/time/Handle.h"

#include <functional>

namespace zepta {

/// In multiples of the earth's gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

class Accelerometer {
public:
    using OnSample = std::function<void(const Acceleration&)>;

    virtual ~Accelerometer() = default;

    virtual bool isSupported() const = 0;

    /// Delivers samples at the device's own rate until the handle is dropped.
    virtual Handle subscribe(OnSample onSample) = 0;
};

} // namespace zepta

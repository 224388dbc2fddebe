/// Tells a shake from other movement of the device.
#pragma once

#include "platform/device/Accelerometer.h"

namespace zepta {

/// Calls `onShake` once at most, until the handle is dropped.
Handle detectShake(Accelerometer& accelerometer, std::function<void()> onShake);

} // namespace zepta

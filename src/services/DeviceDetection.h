/// Tells the iOS device family from the platform's description of the operating system.
#pragma once

#include <QString>

namespace zepta::DeviceDetection {

inline const QString NO_IOS = "No iOS";

/// "iphone", "ipad", "ipod" or `NO_IOS`.
QString getDevice(const QString& os);

} // namespace zepta::DeviceDetection

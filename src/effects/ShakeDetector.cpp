#include "effects/ShakeDetector.h"

#include "settings/Config.h"

#include <algorithm>

namespace zepta {
namespace {

/// Only a rise counts. An axis of exactly 0 marks a sample that was not measured, such as the one before the first.
bool isShake(const Acceleration& last, const Acceleration& sample)
{
    const bool measured = last.x != 0 && last.y != 0 && last.z != 0;
    const double rise = std::max({sample.x - last.x, sample.y - last.y, sample.z - last.z});
    return measured && rise > Config::ACCELEROMETER_THRESHOLD;
}

} // namespace

Handle detectShake(Accelerometer& accelerometer, std::function<void()> onShake)
{
    return accelerometer.subscribe(
        [last = Acceleration{}, onShake = std::move(onShake)](const Acceleration& sample) mutable {
            if (isShake(std::exchange(last, sample), sample) && onShake)
                std::exchange(onShake, {})();
        });
}

} // namespace zepta

/*
 * Supplies the fixed table of devices and fits a chosen one to the pixel density of the desktop
 * screen.
 */
#include "desktop/DeviceProfile.h"

#include <array>

namespace zepta {

std::span<const DeviceProfile> DeviceProfile::all()
{
    static const std::array<DeviceProfile, 4> profiles{{
        {.name = "android", .stageSize = {480, 854}, .dpi = 240, .os = "Linux 3.4.0", .hasDoubleDensity = true},
        {.name = "android-hd", .stageSize = {720, 1280}, .dpi = 320, .os = "Linux 3.10.0"},
        {.name = "iphone", .stageSize = {750, 1334}, .dpi = 326, .os = "iPhone OS 9.3 iPhone7,2"},
        {.name = "ipad", .stageSize = {1536, 2048}, .dpi = 264, .os = "iPhone OS 9.3 iPad5,3"},
    }};
    return profiles;
}

DeviceProfile DeviceProfile::onScreen(double pixelRatio) const
{
    // Any ratio above 1 doubles, even 1.25: android's 480 by 854 at 240 dpi becomes 960 by 1708 at
    // 480.
    if (!hasDoubleDensity || pixelRatio <= 1)
        return *this;
    return {.name = name, .stageSize = stageSize * 2, .dpi = dpi * 2, .os = os};
}

} // namespace zepta

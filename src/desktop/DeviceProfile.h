#pragma once

#include <QSize>
#include <QString>
#include <span>

namespace zepta {

/// The phone or tablet that the desktop window stands in for.
struct DeviceProfile {
    /// The first is the default.
    static std::span<const DeviceProfile> all();

    /// The profile for a desktop screen with this many pixels to the point.
    DeviceProfile onScreen(double pixelRatio) const;

    QString name;
    QSize stageSize;
    double dpi = 0;
    QString os;
    bool hasDoubleDensity = false; ///< its stage is too coarse for a high-density screen
};

} // namespace zepta

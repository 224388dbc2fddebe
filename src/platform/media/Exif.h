/// Reads the orientation and the GPS position from a JPEG file's EXIF data.
#pragma once

#include <QByteArray>

#include <array>
#include <optional>

namespace zepta {

struct Exif {
    /// Degrees, minutes and seconds, without the hemisphere.
    using Angle = std::array<double, 3>;

    struct Gps {
        std::optional<Angle> longitude;
        std::optional<Angle> latitude;
    };

    std::optional<int> orientation;
    std::optional<Gps> gps;
};

/// Damaged data, or a damaged field, counts as absent.
std::optional<Exif> readExif(const QByteArray& file);

} // namespace zepta

/// Where a photo was taken, on its way from the photo's EXIF data to the XMP of a creation.
#pragma once

#include <vector>

namespace zepta {

/// Each coordinate is degrees, minutes and seconds; a lone 0 for a photo without GPS data; or empty where the GPS data
/// lack it.
struct Location {
    std::vector<double> latitude{0};
    std::vector<double> longitude{0};

    bool operator==(const Location&) const = default;
};

} // namespace zepta

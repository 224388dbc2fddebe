/// The device's photo gallery.
#pragma once

#include "platform/device/MediaItem.h"

#include <cstdint>

namespace zepta {

struct BrowseReport {
    enum class Status : std::uint8_t { selected, cancelled, error, readError };

    Status status;
    MediaItem item;
    QString error;
};

class CameraRoll {
public:
    using OnReport = std::function<void(const BrowseReport&)>;

    virtual ~CameraRoll() = default;

    virtual bool supportsBrowseForImage() const = 0;
    virtual bool supportsAddBitmapData() const = 0;

    /// Reports once, after the call has returned. Dropping the handle closes the browser.
    virtual Handle browseForImage(OnReport onReport) = 0;

    /// Makes the gallery take note of a file that was written or deleted.
    virtual void refresh(const QString& path) = 0;
};

} // namespace zepta

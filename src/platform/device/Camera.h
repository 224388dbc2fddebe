/// The device's own screen for taking one still photo.
#pragma once

#include "platform/device/MediaItem.h"

#include <cstdint>

namespace zepta {

struct CameraReport {
    enum class Status : std::uint8_t { complete, cancelled, error };

    Status status;
    MediaItem photo;
};

class Camera {
public:
    using OnReport = std::function<void(const CameraReport&)>;

    virtual ~Camera() = default;

    /// Reports once, after the call has returned. Dropping the handle closes the camera.
    virtual Handle launch(OnReport onReport) = 0;
};

} // namespace zepta

/// What the gallery manager reports. A failure carries its description, if there is one.
#pragma once

#include "capture/CameraRollManagerVO.h"
#include "platform/scene/EventSource.h"

namespace zepta {

struct CameraRollManagerEvent {
    static constexpr EventType<> ON_BROWSE_CANCELED{"ON_BROWSE_CANCELED"};
    static constexpr EventType<QString> ON_MEDIA_ERROR{"ON_MEDIA_ERROR"};
    static constexpr EventType<QString> ON_IO_ERROR{"ON_IO_ERROR"};
    static constexpr EventType<> ON_IMAGE_SAVED{"ON_IMAGE_SAVED"};
    static constexpr EventType<CameraRollManagerVO> ON_GALLERY_IMAGE_SELECTED{"ON_GALLERY_IMAGE_SELECTED"};
    static constexpr EventType<> ON_GALLERY_IMAGE_LOAD_FAILED{"ON_GALLERY_IMAGE_LOAD_FAILED"};
};

} // namespace zepta

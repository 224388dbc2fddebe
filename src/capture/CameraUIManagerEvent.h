/// What the camera manager reports. The last two are sent by the gallery manager as well.
#pragma once

#include "capture/CameraUIManagerVO.h"
#include "platform/scene/EventSource.h"
#include "settings/ErrorCode.h"

namespace zepta {

struct CameraUIManagerEvent {
    static constexpr EventType<ErrorCode> ON_CAMERA_UI_ERROR{"ON_CAMERA_UI_ERROR"};
    static constexpr EventType<ErrorCode> ON_CAMERA_UI_CANCEL{"ON_CAMERA_UI_CANCEL"};
    static constexpr EventType<> ON_PHOTO_REGISTERED{"ON_PHOTO_REGISTERED"};
    static constexpr EventType<CameraUIManagerVO> ON_PHOTO_LOADED{"ON_PHOTO_LOADED"};
    static constexpr EventType<> ADD_BITMAPDATA_UNSUPPORTED{"ADD_BITMAPDATA_UNSUPPORTED"};
    static constexpr EventType<QByteArray> STORE_IMAGE_BYTEARRAY{"STORE_IMAGE_BYTEARRAY"};
};

} // namespace zepta

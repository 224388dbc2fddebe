/// How a save to the device ended.
#pragma once

#include "capture/CameraRollManagerVO.h"
#include "platform/scene/EventSource.h"

namespace zepta {

struct FileSaveToDeviceManagerEvent {
    static constexpr EventType<CameraRollManagerVO> ON_IMAGE_SAVE_COMPLETE{"ON_IMAGE_SAVE_COMPLETE"};
    static constexpr EventType<> ON_IMAGE_SAVE_ERROR{"ON_IMAGE_SAVE_ERROR"};
};

} // namespace zepta

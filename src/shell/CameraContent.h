#pragma once

#include "events/ApplicationEvent.h"
#include "settings/Config.h"
#include "shell/LaunchContent.h"

namespace zepta {

/// The section behind the device's camera.
class CameraContent : public LaunchContent {
public:
    CameraContent(Commander& pCommander, Navigation& pController)
        : LaunchContent(pCommander, pController, ApplicationEvent::LAUNCH_CAMERA_UI, Config::TEXT_CAMERA_VIEW)
    {
    }
};

} // namespace zepta

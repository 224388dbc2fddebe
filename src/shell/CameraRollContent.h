#pragma once

#include "events/ApplicationEvent.h"
#include "settings/Config.h"
#include "shell/LaunchContent.h"

namespace zepta {

/// The section behind the device's photo picker.
class CameraRollContent : public LaunchContent {
public:
    CameraRollContent(Commander& pCommander, Navigation& pController)
        : LaunchContent(pCommander, pController, ApplicationEvent::BROWSE_GALLERY, Config::TEXT_CAMERAROLL_VIEW)
    {
    }
};

} // namespace zepta

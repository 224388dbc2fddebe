#pragma once

#include "events/ApplicationEvent.h"
#include "shell/LaunchContent.h"

namespace zepta {

/// The section on show while the last saved creation is imported again.
class CameraRemixContent : public LaunchContent {
public:
    CameraRemixContent(Commander& pCommander, Navigation& pController)
        : LaunchContent(pCommander, pController, ApplicationEvent::IMPORT_GALLERY_IMAGE)
    {
    }
};

} // namespace zepta

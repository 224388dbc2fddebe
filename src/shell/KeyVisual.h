#pragma once

#include "platform/scene/Clip.h"

namespace zepta {

class Commander;

/// The app's key visual, as high as the room above the camera menu allows, and centred across the stage.
Ref<Clip> makeKeyVisual(Commander& commander);

} // namespace zepta

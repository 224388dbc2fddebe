/// What the camera hands to the main class.
#pragma once

#include "capture/Photo.h"

namespace zepta {

using CameraUIManagerVO = Photo;

} // namespace zepta

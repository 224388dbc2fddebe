/// A camera that GStreamer, and through it Qt, takes for a real one. It films a test card.
#pragma once

#include <QByteArray>

namespace zepta::TestCard {

/// Has to come before anything asks Qt for the cameras. It offers 1280 x 720 at 30 frames a second, among others.
void plugIn();

/// The GStreamer pipeline behind the camera, read at each start.
inline QByteArray source;

} // namespace zepta::TestCard

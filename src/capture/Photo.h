/// A photo as the camera or the gallery delivered it, stood upright.
#pragma once

#include "platform/scene/Ref.h"
#include "vo/Location.h"

#include <QString>

#include <optional>

namespace zepta {

class Bitmap;
class Container;

struct Photo {
    /// Holds `image` alone, turned, with its bounds at the container's origin.
    Ref<Container> imageContainer;
    Ref<Bitmap> image;
    /// An `OrientationCode`, or whatever other text the file gave.
    QString orientation;
    std::optional<Location> location;
};

} // namespace zepta

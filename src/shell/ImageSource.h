/// A section with a picture that can be shared or printed.
#pragma once

#include "platform/scene/Ref.h"

namespace zepta {

class Bitmap;

class ImageSource {
public:
    virtual ~ImageSource() = default;

    /// The picture at about the size of the screen; null or empty when there is none.
    virtual Ref<Bitmap> getCurrentImage() const = 0;
    /// The pixel size of the full picture.
    virtual double getCurrentImageWidth() const = 0;
    virtual double getCurrentImageHeight() const = 0;
};

} // namespace zepta

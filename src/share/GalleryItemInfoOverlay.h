/// The caption of a slide: a blue strip on the menu bar that tells where the picture was made.
#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
struct GalleryImageVO;

class GalleryItemInfoOverlay : public Component {
public:
    /// Starts at its resting place.
    GalleryItemInfoOverlay(const GalleryImageVO& vo, const ApplicationVO& appVO);

    double nativeY() const { return _nativeY; }

private:
    double _nativeY;
};

} // namespace zepta

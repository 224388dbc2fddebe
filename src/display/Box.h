#pragma once

#include "display/Component.h"

namespace zepta {

/// A filled rectangle from its origin: a background, a mask or, at alpha 0, an unseen touch area.
class Box : public Component {
public:
    /// `alpha` is the opacity of the inner rectangle, so the box itself can still be faded.
    Box(QRgb color, double width, double height, double alpha = 1, bool border = false, QRgb borderColor = 0x000000,
        int borderThickness = 0);
};

} // namespace zepta

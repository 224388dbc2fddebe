#pragma once

#include "display/Component.h"

namespace zepta {

/// A filled disc around its origin.
class Circle : public Component {
public:
    /// `alpha` is the opacity of the inner disc, so the circle itself can still be faded.
    Circle(QRgb color, double radius, double alpha = 1);
};

} // namespace zepta

#pragma once

#include "effects/facets/Facets.h"

namespace zepta {

/// One triangle with its apex at the top centre.
class Triangle : public Facets {
public:
    Triangle(QRgb pColor, double pWidth, double pHeight, double pAlpha) : Facets(pWidth, pHeight, pAlpha)
    {
        facet(pColor, {0.5, 0}, {1, 1}, {0, 1});
    }
};

} // namespace zepta

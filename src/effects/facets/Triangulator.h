#pragma once

#include "platform/scene/Container.h"

namespace zepta {

/// A mosaic of upright triangles, every second row shifted by half a triangle.
class Triangulator : public Container {
public:
    Triangulator(double pWidth, double pHeight, int pColumns);
};

} // namespace zepta

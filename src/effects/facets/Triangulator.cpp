#include "effects/facets/Triangulator.h"

#include "effects/facets/Triangle.h"

#include <cmath>

namespace zepta {

Triangulator::Triangulator(double pWidth, double pHeight, int pColumns)
{
    // A sliver of a picture would otherwise ask for hundreds of thousands of triangles, each far below a pixel.
    constexpr double mostRows = 1000;
    const double side = pWidth / pColumns;
    const int rows = side > 0 ? static_cast<int>(std::min(std::ceil(pHeight / side), mostRows)) : 0;
    for (int column = 0; column <= pColumns; ++column) {
        for (int row = 0; row < rows; ++row)
            add<Triangle>(0xFF0000, side, side, 1)->setPosition(column * side - row % 2 * side / 2, row * side);
    }
}

} // namespace zepta

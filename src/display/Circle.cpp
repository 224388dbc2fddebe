/*
 * Adds one disc and puts the alpha on it, not on the circle.
 */
#include "display/Circle.h"

#include "platform/scene/Shape.h"

namespace zepta {

Circle::Circle(QRgb color, double radius, double alpha)
{
    const auto disc = Shape::disc(radius, color);
    disc->setAlpha(alpha);
    addChild(disc);
}

} // namespace zepta

/*
 * Lays a pale, symmetrical ground and then sets coloured copies of the photo into the shapes:
 * halved in size for the triangle and the disc, turned by a quarter for the trapezoids at either
 * side.
 */
#include "effects/Effects.h"

namespace zepta {

// Elements: a triangle, a disc and four trapezoids in colour, on a pale mirror image.
void Effect_39::compose(Stack& s)
{
    const double margin = s.h / 20;
    const double radius = s.w / 4;
    const Layer triangle = s.artwork("patternTri").fitWidth(2 * radius).centredExactly().top(margin);
    const Layer disc = s.disc(s.w / 2, s.h - radius - margin, radius);
    const auto trapezoids = [&](double left, double degrees) {
        const Layer windows = s.artwork("shapeTrapez").fitWidth(s.w / 5).left(left).centredY();
        for (const Layer& window : {windows[0], windows[1]}) {
            // The copy turns about the window's middle, so the piece of photo at that point stays
            // in place.
            const QPointF pivot(left + window.width() / 2, window.bounds().center().y());
            s.copy().rotatedAbout(pivot.x(), pivot.y(), degrees).contrast(1.5).mask(window);
        }
    };

    s.source().grey().contrast(1.1).brightness(1.2);
    // The left half shows the photo from a quarter to three quarters of its width, and the right
    // half shows the same strip reversed, so they match at the centre line.
    s.copy().shift(-s.w / 4, 0).grey().contrast(1.1).brightness(1.2).mask(s.leftHalf());
    s.copy().mirrored().shift(s.w / 4, 0).grey().contrast(1.1).brightness(1.2).mask(s.rightHalf());
    // The copy is half the canvas high, so this top lines its lower edge up with the triangle's
    // base; its width of w / 2 equals the triangle's.
    s.copy().scaled(0.5).centredX().top(triangle.bounds().bottom() - s.h / 2).mask(triangle);
    s.copy().scaled(0.5).centredX().top(disc.bounds().top()).mask(disc);
    trapezoids(margin, -90);
    trapezoids(s.w - s.w / 5 - margin, 90);
}

} // namespace zepta

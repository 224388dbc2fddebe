/*
 * Tiles four flipped half-size copies so that they meet as mirror images along the middle lines,
 * then shows a full-size mirrored copy through the ball.
 */
#include "effects/Effects.h"

namespace zepta {

// Rimini: a grey beach ball on four mirrored, half-size photos.
void Effect_53::compose(Stack& s)
{
    const Layer ball = s.artwork("SliceBall").fitWidth(0.8 * s.w).centred();

    s.source();
    s.copy().scaled(0.5);
    s.copy().scaled(0.5).mirrored().at(s.w / 2, 0);
    s.copy().scaled(0.5).upsideDown().at(0, s.h / 2);
    s.copy().scaled(0.5).turned().at(s.w / 2, s.h / 2);
    // Even slices are dark and hard, odd ones bright, so neighbours contrast.
    s.copy().mirrored().grey().brightness(0.7).contrast(1.3).mask(ball[0]);
    s.copy().mirrored().grey().brightness(1.2).mask(ball[1]);
    s.copy().mirrored().grey().brightness(0.7).contrast(1.3).mask(ball[2]);
    s.copy().mirrored().grey().brightness(1.2).mask(ball[3]);
}

} // namespace zepta

/*
 * Alternates two artworks in one column and masks the photo with its rows.
 */
#include "effects/Effects.h"

namespace zepta {

// Interlocking rows of bark scales: grey, coloured and dark.
void Effect_56::compose(Stack& s)
{
    const Layer even = s.artwork("BorkPattern0").fitWidth(0.95 * s.w);
    // Sharing the scale keeps both artworks in proportion.
    const Layer odd = s.artwork("BorkPattern1").scaled(even.node()->scaleX());
    // Rows overlap by an eighth: a height of 160 gives a pitch of 140.
    const double pitch = even.height() * 7 / 8;
    const Layer bark = s.column(std::floor(s.h / pitch), pitch, {even, odd}).centred();

    s.source().grey().contrast(1.5);
    s.add(bark);
    for (const Layer& row : bark.children())
        s.copy().grey().mask(row[0]);
    for (const Layer& row : bark.children())
        s.copy().mask(row[1]);
    for (const Layer& row : bark.children())
        s.copy().grey().brightness(0.5).mask(row[2]);
}

} // namespace zepta

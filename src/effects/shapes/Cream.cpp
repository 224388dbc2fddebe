/*
 * Fits a copy of the photo to the cone and to each scoop, masks it with that part, and then lays
 * the drawing over the copies twice to colour them.
 */
#include "effects/Effects.h"

namespace zepta {

// Cream: an ice cream whose cone and three scoops each hold the whole photo.
void Effect_41::compose(Stack& s)
{
    const Layer windows = s.artwork("patternIceCream").fitHeight(0.9 * s.h).centredExactly().hide({"sum"});
    const auto scoop = [&](const char* name) {
        const QRectF bounds = windows[name].bounds();
        // Sized to the scoop's width before masking, so the photo is shrunk into the scoop and not
        // merely cropped by it.
        return s.copy().fitWidth(bounds.width()).centredOn(bounds.center()).grey().contrast(1.5).mask(windows[name]);
    };
    const Layer waffle = windows["waffle"];

    s.source().grey().contrast(1.1).brightness(1.2);
    s.copy().fitHeight(waffle.height()).centredOn(waffle.bounds().center()).mask(waffle);
    scoop("dot_red").mirrored();
    scoop("dot_yellow").mirrored();
    scoop("dot_blue");
    s.add(windows);
    // The overlay is a new instance that does not inherit the hidden "sum", which is why that part
    // can serve as the last mask below.
    const Layer colors = s.overlay(windows).hide({"waffle"});
    colors["dot_blue"].blend(BlendMode::lighten);
    colors["dot_yellow"].alpha(0.5).blend(BlendMode::add);
    s.copy().blend(BlendMode::multiply).mask(colors["sum"]);
}

} // namespace zepta

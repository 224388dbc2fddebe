/*
 * Draws the photo, a glitched layer cut to one pyramid facet and the pyramid itself, then leaves
 * completion to the glitch layer. `apply` returns first; the effect's own event follows when the
 * `Glitchmap` reports that it is done.
 */
#include "effects/unlisted/Effect_6.h"

#include "effects/Glitchmap.h"
#include "effects/Stack.h"
#include "effects/facets/Pyramid.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

namespace zepta {

void Effect_6::apply(const Ref<Bitmap>& original, double w, double h, const QByteArray& /*byteArray*/,
                     double /*previewY*/, const std::optional<EffectColorVO>& /*lastUsedColor*/)
{
    const auto [glitchiness, maxIterations, seed] = Config::EFFECT_6_GLITCH_ARRAY;
    _glitch = make<Glitchmap>(_context.scheduler);
    _glitch->setGlitchiness(glitchiness);
    _glitch->setMaxIterations(static_cast<int>(maxIterations));
    _glitch->setSeed(seed);
    // Registered before the source goes in, so that a completion cannot come before its listener.
    _glitch->on(ApplicationEvent::EFFECTS_APPLIED, [this] { onEffectsApplied(); });
    _glitch->setSource(encodeJpeg(original->image(), Config::JPG_ENCODER_QUALITY));

    const double side = 0.8 * w;
    _pyramid = make<Pyramid>(0xFF0000, 0x00FF00, side, side, 1);

    Stack s(*this, original, w, h);
    s.source();
    s.add(_glitch).mask(_pyramid->right());
    // With w = 500 and h = 800, `side` is 400 and the top lies at 800 - 200 - 400 = 200.
    s.add(_pyramid).upsideDown().centredX().top(h - 0.4 * w - side);
}

} // namespace zepta

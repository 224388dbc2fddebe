#pragma once

#include "effects/AbstractEffect.h"

namespace zepta {

class Glitchmap;
class Pyramid;

/// An upturned kite with one red facet and one of JPEG glitches; the only effect that completes after `apply`.
class Effect_6 final : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;

    void apply(const Ref<Bitmap>& original, double w, double h, const QByteArray& byteArray, double previewY,
               const std::optional<EffectColorVO>& lastUsedColor) override;

private:
    void onEffectsApplied() override { dispatch(ApplicationEvent::EFFECTS_APPLIED, &_color); }

    Ref<Glitchmap> _glitch;
    Ref<Pyramid> _pyramid;
};

} // namespace zepta

#pragma once

#include "effects/AbstractEffect.h"
#include "effects/Stack.h"

namespace zepta {

/// An effect that is complete as soon as its layers are stacked.
class LayeredEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;

    void apply(const Ref<Bitmap>& original, double w, double h, const QByteArray& /*byteArray*/, double /*previewY*/,
               const std::optional<EffectColorVO>& lastUsedColor) final
    {
        Stack stack(*this, original, w, h, lastUsedColor);
        compose(stack);
        dispatch(ApplicationEvent::EFFECTS_APPLIED, &_color);
    }

private:
    virtual void compose(Stack& s) = 0;
};

} // namespace zepta

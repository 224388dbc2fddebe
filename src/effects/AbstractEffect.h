#pragma once

#include "effects/EffectClass.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"
#include "vo/EffectColorVO.h"

namespace zepta {

/// The contract of every effect: it builds a composition from a photo as its own children, and then sends
/// `ApplicationEvent::EFFECTS_APPLIED` with the colours that it drew by chance.
class AbstractEffect : public Container {
public:
    explicit AbstractEffect(const EffectContext& context) : _context(context) { setBlendMode(BlendMode::layer); }

    /// Called once. `original` may become a child. A preview has no `lastUsedColor`; the full-size render is given the
    /// record that its preview reported.
    virtual void apply(const Ref<Bitmap>& original, double w, double h, const QByteArray& byteArray, double previewY,
                       const std::optional<EffectColorVO>& lastUsedColor) = 0;
    virtual void destroy() { removeChildren(); }

protected:
    /// For an effect that has to wait for a part of its own before it can report.
    virtual void onEffectsApplied() {}

    EffectContext _context;
    EffectColorVO _color;

private:
    friend class Stack;
};

} // namespace zepta

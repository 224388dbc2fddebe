#pragma once

#include "effects/TessorImage.h"
#include "platform/time/Random.h"
#include "vo/EffectRegistry.h"

namespace zepta {

/// Runs effects to their end outside the app.
class Renderer {
public:
    /// The flattened result; null if the effect did not complete.
    QImage render(EffectClass effect, const Node& picture)
    {
        TessorImage holder(picture, {}, effect, {_random, _scheduler});
        holder.manipulate(0, colors);
        _scheduler.advance(Scheduler::framePeriod); // for the effect that completes late
        return holder.imageBitmapData();
    }

    std::optional<EffectColorVO> colors;

private:
    Random _random;
    Scheduler _scheduler;
};

} // namespace zepta

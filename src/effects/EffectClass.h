#pragma once

#include "platform/scene/Ref.h"

class QString;

namespace zepta {

class AbstractEffect;
class Random;
class Scheduler;

/// The chance and the time that an effect may use.
struct EffectContext {
    Random& random;
    Scheduler& scheduler;
};

/// Makes a new effect of one kind.
using EffectClass = Ref<AbstractEffect> (*)(const EffectContext&);

/// The effect of a class name such as "Effect_25"; null for any other text.
EffectClass findEffect(const QString& className);

} // namespace zepta

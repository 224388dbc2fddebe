/*
 * Maps class names to functions that make the effects, in a table built on the first call.
 */
#include "effects/EffectClass.h"

#include "effects/Effects.h"
#include "effects/unlisted/Effect_6.h"

#include <map>

namespace zepta {
namespace {

template <class Effect>
Ref<AbstractEffect> create(const EffectContext& context)
{
    return make<Effect>(context);
}

} // namespace

EffectClass findEffect(const QString& className)
{
// Makes name and type from one number, so that they cannot drift apart: 6 becomes the pair
// "Effect_6" and create<Effect_6>.
#define ZEPTA_ENTRY(number) {"Effect_" #number, &create<Effect_##number>},
    static const std::map<QString, EffectClass> classes{ZEPTA_ENTRY(6) ZEPTA_LAYERED_EFFECTS(ZEPTA_ENTRY)};
#undef ZEPTA_ENTRY

    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}

} // namespace zepta

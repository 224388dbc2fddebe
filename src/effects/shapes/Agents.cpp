#include "effects/Effects.h"

namespace zepta {

// Agents: rows of grey eyes, in pairs and alone, that watch from the brightened photo.
void Effect_36::compose(Stack& s)
{
    const Layer pair = s.artwork("patternEyesTwo");
    const Layer single = s.artwork("patternEyesOne");
    const double rows = std::floor(s.h / s.twin(pair).fitWidth(0.75 * s.w).height()) - 1;
    const auto eyes = [&] { return s.column(rows, pair.height(), {pair, single}).fitWidth(0.9 * s.w).centred(); };

    s.source().brightness(1.2);
    s.copy().grey().contrast(2).mask(eyes());
    s.add(eyes()).alpha(0.3);
}

} // namespace zepta

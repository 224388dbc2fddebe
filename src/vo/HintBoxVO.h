/// Asks the hint box for one of its hints.
#pragma once

#include <cstdint>

namespace zepta {

enum class HintId : std::uint8_t {
    image_saved,
    effect_shake,
    gallery_swipe,
    gallery_swipe_first,
    gallery_swipe_loading
};

struct HintBoxVO {
    HintId id;
};

} // namespace zepta

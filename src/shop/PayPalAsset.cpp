/*
 * Steps the animation inside the artwork by one frame every 200 ms.
 */
#include "shop/PayPalAsset.h"

#include "display/Artwork.h"

namespace zepta {

PayPalAsset::PayPalAsset(const ApplicationVO& appVO, Scheduler& scheduler)
{
    const auto artwork = densityArtwork("paypalAsset", appVO);
    addChild(artwork);
    // Frames count from 1: of 8 frames, frame 3 leads to 4, and frame 8 to 8 % 8 + 1 = 1.
    _stepping = scheduler.every(200ms, [animation = artwork->part("dpi.animation")] {
        animation->gotoFrame(animation->currentFrame() % animation->frameCount() + 1);
    });
}

} // namespace zepta

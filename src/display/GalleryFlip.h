/// How the galleries go from one picture to another.
#pragma once

#include "platform/scene/Node.h"
#include "settings/Config.h"

namespace zepta {

/// Slides `incoming` from x = `entry` to where it stands now, and `outgoing` off the opposite side. `onFlipped` goes
/// with the tween of `outgoing`.
inline void flipPictures(Scheduler& scheduler, Node& outgoing, Node& incoming, double entry,
                         Scheduler::Action onFlipped)
{
    const double rest = incoming.x();
    incoming.setX(entry);
    incoming.tweenTo(scheduler, {.x = rest}, {.duration = Config::GALLERY_IMAGE_FLIP_SPEED});
    outgoing.tweenTo(scheduler, {.x = -entry},
                     {.duration = Config::GALLERY_IMAGE_FLIP_SPEED, .onComplete = std::move(onFlipped)});
}

} // namespace zepta

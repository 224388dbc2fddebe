#pragma once

#include "platform/scene/Clip.h"

namespace zepta {

class ApplicationVO;

/// The named artwork in its variant for the screen's density, if it has a `dpi` part.
Ref<Clip> densityArtwork(const QString& name, const ApplicationVO& appVO);

/// Picks the density variant of the frame that `clip` shows now.
void pickDensity(Clip& clip, const ApplicationVO& appVO);

/// The wait animation, a fifth of the stage wide, centred on its origin and not yet playing.
Ref<Clip> loaderArtwork(const ApplicationVO& appVO);

} // namespace zepta

/*
 * Builds named clips and moves their `dpi` part to the frame for the screen's density; without
 * such a frame or part, the clip stays as it is.
 */
#include "display/Artwork.h"

#include "vo/ApplicationVO.h"

namespace zepta {

Ref<Clip> densityArtwork(const QString& name, const ApplicationVO& appVO)
{
    auto clip = make<Clip>(name);
    pickDensity(*clip, appVO);
    return clip;
}

void pickDensity(Clip& clip, const ApplicationVO& appVO)
{
    if (const auto frame = Config::dpiFrame(appVO.screenDPI); frame && clip.hasPart("dpi"))
        clip.part("dpi")->gotoFrame(*frame);
}

Ref<Clip> loaderArtwork(const ApplicationVO& appVO)
{
    auto loader = densityArtwork("imageLoader", appVO);
    loader->fitWidth(appVO.stageWidth / 5);
    return loader;
}

} // namespace zepta

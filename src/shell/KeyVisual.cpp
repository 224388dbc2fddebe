/*
 * Scales the artwork to the free height and centres it across; the caller still has to set y and
 * add it to a parent.
 */
#include "shell/KeyVisual.h"

#include "display/Artwork.h"
#include "platform/scene/Centring.h"
#include "shell/CameraMenue.h"
#include "shell/Commander.h"
#include "vo/ApplicationVO.h"

namespace zepta {

Ref<Clip> makeKeyVisual(Commander& commander)
{
    const ApplicationVO& appVO = commander.appVO();
    const double margin = appVO.stageHeight / 20;
    auto visual = densityArtwork("keyvisual", appVO);
    // With a stage of 1200, a bar of 100 and a menu of 420, the margin is 60 and the visual 560
    // high.
    visual->fitHeight(appVO.stageHeight - appVO.mainMenueHeight - commander.cameraMenue().getHeight() - 2 * margin);
    visual->setX(half(appVO.stageWidth - visual->width()));
    return visual;
}

} // namespace zepta

/*
 * Locks input and starts the loader from its first frame on opening; closing undoes this at once,
 * without a fade-out, and releases the lock.
 */
#include "display/LoaderOverlay.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/InputLock.h"
#include "vo/ApplicationVO.h"

namespace zepta {

LoaderOverlay::LoaderOverlay(const ApplicationVO& appVO, Scheduler& scheduler, InputLock& input)
    : _scheduler(scheduler), _input(input), _loader(loaderArtwork(appVO))
{
    setVisible(false);
    add<Box>(Config::APP_COLOR_GREY, appVO.stageHeight, appVO.stageHeight);
    _loader->setPosition(appVO.stageWidth / 2, appVO.stageHeight / 2);
    addChild(_loader);
}

void LoaderOverlay::open()
{
    _input.lock();
    _loader->gotoFrame(1);
    _loader->play(_scheduler);
    show(_scheduler);
}

void LoaderOverlay::close()
{
    _loader->stop();
    // A fade-in that is still running would go on raising the alpha that is set to 0 here.
    stopTweens();
    setAlpha(0);
    setVisible(false);
    _input.unlock();
}

} // namespace zepta

/*
 * Lays out the thanks, a picture above a message, and on request moves them clear of the share
 * menu.
 */
#include "share/ShareContent.h"

#include "display/Artwork.h"
#include "share/ThankYouMessage.h"

namespace zepta {

void ShareContent::layout()
{
    maskAboveBar();
    addBackground();

    _thanks = add<Container>();
    _thanks->setY(appVO.stageHeight / 7);
    const auto mark = densityArtwork("shareSuccessAsset", appVO);
    mark->fitWidth(appVO.stageWidth / 4);
    mark->setX(half(appVO.stageWidth - mark->width()));
    _thanks->addChild(mark);
    _thanks->add<ThankYouMessage>(appVO, commander.random())->setY(mark->height() + appVO.stageHeight / 20);
    controller.onSectionLayout();
}

void ShareContent::destroy()
{
    AbstractContent::destroy();
    _thanks.reset();
}

void ShareContent::makeRoom(double menuHeight)
{
    const double bottom = appVO.stageHeight - menuHeight - appVO.yGap;
    // With a stage 1000 high and a bottom of 580, thanks 600 high are scaled by 530/600 and end at
    // y 50. At a height of 500 the scale stays 1 and y becomes 80.
    const double height = _thanks->height();
    if (_thanks->y() + height <= bottom)
        return;
    const double scale = std::min(1.0, (bottom - appVO.stageHeight / 20) / height);
    // The x offset is half the width lost by scaling, which keeps the thanks centred.
    _thanks->tweenTo(
        scheduler,
        {.x = (1 - scale) * appVO.stageWidth / 2, .y = bottom - scale * height, .scaleX = scale, .scaleY = scale},
        {.duration = Config::SHRINK_TWEEN_DURATION});
}

} // namespace zepta

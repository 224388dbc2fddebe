#include "share/ShareContent.h"

#include "display/Artwork.h"
#include "share/ThankYouMessage.h"

namespace zepta {

void ShareContent::layout()
{
    maskAboveBar();
    addBackground();

    const auto mark = densityArtwork("shareSuccessAsset", appVO);
    mark->fitWidth(appVO.stageWidth / 4);
    mark->setPosition(half(appVO.stageWidth - mark->width()), appVO.stageHeight / 7);
    addChild(mark);

    add<ThankYouMessage>(appVO, commander.random())->setY(mark->y() + mark->height() + appVO.stageHeight / 20);
    controller.onSectionLayout();
}

} // namespace zepta

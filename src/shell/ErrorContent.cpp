/*
 * Puts an icon a third of the stage wide over the message for the current error code, and keeps
 * that message for later readers.
 */
#include "shell/ErrorContent.h"

#include "display/Artwork.h"
#include "display/QZTextMultiline.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void ErrorContent::layout()
{
    constexpr double gap = 20;
    const double width = appVO.stageWidth;
    addBackground();
    maskAboveBar();

    const auto icon = densityArtwork("errorAsset", appVO);
    icon->fitWidth(width / 3);
    addChild(icon);

    _message = messageOf(appVO.errorCode);
    const auto text = add<QZTextMultiline>(_message, appVO.fontSizeMiddle, Config::QZ_BLUE, width - width / 6);
    // The text has to exist first, as its height counts here. With 1000 of height, an icon of 300
    // and a text of 100, the icon sits at 300 and the text at 620.
    icon->setPosition(half(width - icon->width()), half(sectionHeight() - text->height() - icon->height()));
    text->setPosition(half(width - text->width()), icon->y() + icon->height() + gap);

    controller.onSectionLayout();
}

} // namespace zepta

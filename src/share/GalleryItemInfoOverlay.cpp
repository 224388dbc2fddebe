/*
 * Builds the caption strip in the constructor: the text is made first, since its height sets the
 * height and the resting place of the strip.
 */
#include "share/GalleryItemInfoOverlay.h"

#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "platform/scene/Centring.h"
#include "share/GalleryImageVO.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr double HEIGHT_IN_TEXTS = 1.5;

// A city without a country still gives "the Unknown".
QString placeOf(const GalleryImageVO& vo)
{
    if (vo.country.isEmpty())
        return "the Unknown";
    return vo.city.isEmpty() ? vo.country : vo.city + ", " + vo.country;
}

} // namespace

GalleryItemInfoOverlay::GalleryItemInfoOverlay(const GalleryImageVO& vo, const ApplicationVO& appVO)
{
    const auto text = make<QZTextMultiline>("From " + placeOf(vo), appVO.fontSizeMiddle, Config::APP_COLOR_WHITE,
                                            appVO.stageWidth, TextAlign::center, TextStyle::light);
    // A text 40 high gives a strip of 60 and sits 10 below its top edge.
    const double stripHeight = HEIGHT_IN_TEXTS * text->height();
    add<Box>(Config::APP_COLOR_BLUE, appVO.stageWidth, stripHeight);
    text->setY(half(stripHeight - text->height()));
    addChild(text);

    _nativeY = appVO.stageHeight - appVO.mainMenueHeight - stripHeight;
    setY(_nativeY);
}

} // namespace zepta

/*
 * Shows one picture with a line of text under it, in a waiting or an importing form; an empty
 * waiting text selects the importing form from the start, otherwise hideInfoText switches to it
 * during the visit.
 */
#include "shell/LaunchContent.h"

#include "display/Artwork.h"
#include "display/QZText.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

// The event type is kept by reference and has to outlive the section.
LaunchContent::LaunchContent(Commander& pCommander, Navigation& pController, const EventType<>& launch,
                             QString waitingText)
    : AbstractContent(pCommander, pController), _launch(launch), _waitingText(std::move(waitingText))
{
}

void LaunchContent::layout()
{
    if (_waitingText.isEmpty())
        hideInfoText();
    else
        showPicture("takeAPic", appVO.stageWidth / 2, _waitingText);
    controller.onSectionLayout();
}

void LaunchContent::hideInfoText()
{
    showPicture("ImportAPic", appVO.stageWidth / 2.5, Config::TEXT_CAMERA_IMPORT);
}

void LaunchContent::showPicture(const QString& artwork, double width, const QString& text)
{
    // hideInfoText can come here with the first picture still in place, so the old tree goes
    // first.
    removeChildren();
    addBackground();

    const auto picture = densityArtwork(artwork, appVO);
    picture->fitWidth(width);
    picture->setPosition(half(appVO.stageWidth - picture->width()), half(sectionHeight() - picture->height()));
    addChild(picture);

    const auto label = add<QZText>(text, appVO.fontSizeMiddle, Config::QZ_BLUE, TextAlign::center, TextStyle::light);
    label->setPosition(half(appVO.stageWidth - label->width()), picture->y() + picture->height() + 2 * appVO.yGap);
}

} // namespace zepta

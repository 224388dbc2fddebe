/*
 * Builds a bubble whose origin lies at the pointer, with the background and label stacked above
 * it. Opening picks the text and lets the bubble grow out of that origin while it fades in;
 * closing hides it at once.
 */
#include "display/ToolTip.h"

#include "display/QZText.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ToolTip::ToolTip(const ApplicationVO& appVO, Scheduler& scheduler) : _scheduler(scheduler)
{
    setVisible(false);
    setPosition(appVO.stageWidth / 2, appVO.stageHeight - appVO.mainMenueHeight + appVO.yGap);

    const auto bubble = add<Clip>("tooltip");
    const auto pointer = bubble->part("pointer");
    pointer->fitHeight(1.5 * appVO.yGap);
    const auto background = bubble->part("background");
    background->setSize(appVO.stageWidth - appVO.stageWidth / 10, appVO.stageHeight / 20);
    // One unit of overlap, so that no seam shows between the two.
    background->setY(1 - pointer->height());

    _label = bubble->add<QZText>(Config::TOOLTIP_TEXT, appVO.fontSizeMiddle, Config::APP_COLOR_WHITE, TextAlign::center,
                                 TextStyle::light);
    // The background reaches upwards from its y. With y -29, height 48 and a label 20 high, the
    // label starts at -63, and both have their middle at -53.
    _label->setY(background->y() - background->height() / 2 - _label->height() / 2);

    on(TouchEvent::TAP, [this] { dispatch(ApplicationEvent::ON_TOOLTIP_CLICK); });
}

void ToolTip::open(ToolTipId type)
{
    _label->setText(type == ToolTipId::effect ? Config::TOOLTIP_TEXT : Config::TOOLTIP_TEXT_TAKE_PHOTO);
    // The label's width is known only after setText, so centring has to follow it.
    _label->setX(-_label->width() / 2);

    setScale(0);
    setAlpha(0);
    setVisible(true);
    tweenTo(_scheduler, {.scaleX = 1, .scaleY = 1, .alpha = 1}, {.duration = Config::DEFAULT_TWEEN_DURATION});
}

void ToolTip::close()
{
    // Ends an opening that is still under way.
    stopTweens();
    setVisible(false);
}

} // namespace zepta

/*
 * Slides a panel with two buttons up from behind the menu bar and back down. The constructor works
 * out both resting places; open and close tween the panel between them and send an event once it
 * has arrived. A click goes out as two events and does not itself close the panel.
 */
#include "shell/CameraMenue.h"

#include "display/Box.h"
#include "display/ShareMenueButton.h"
#include "display/ShareZeptaButton.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

// _closedY has to be set before _stageHitarea, which takes it as its height; members are set up in
// the order of the class declaration.
CameraMenue::CameraMenue(const ApplicationVO& appVO, Scheduler& scheduler)
    : _scheduler(scheduler), _closedY(appVO.stageHeight - appVO.mainMenueHeight),
      _stageHitarea(add<Box>(0, appVO.stageWidth, _closedY, 0)), _panel(add<Component>())
{
    _stageHitarea->on(TouchEvent::TAP, [this] { close(); });

    const double buttonHeight = appVO.stageHeight / 10;
    const auto pair = make<Component>();
    const auto camera = pair->add<ShareZeptaButton>(Config::TEXT_TAKE_PHOTO_BUTTON, "camera", buttonHeight, appVO);
    const auto gallery = pair->add<ShareMenueButton>(Config::TEXT_SELECT_PHOTO_BUTTON, "gallery", buttonHeight, appVO);
    gallery->setY(buttonHeight + appVO.yGap);
    for (PillButton* button : std::array<PillButton*, 2>{camera.get(), gallery.get()})
        wireButton(*button, [this, button] { onButtonClick(*button); });

    // On a stage 1200 high with a bar of 100, each button is 120 high and aboveBar is 240 + 80 =
    // 320. The panel is then 420 high, closes at 1100 and opens at 780.
    const double aboveBar = 2 * buttonHeight + 2 * appVO.stageHeight / 30;
    _panel->add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, aboveBar + appVO.mainMenueHeight);
    _panel->addChild(pair);
    pair->setPosition(half(appVO.stageWidth - camera->barWidth()), (aboveBar - pair->height()) / 2);

    _openY = _closedY - aboveBar;
    _panel->setY(_closedY);
    // The mask is a child of the menu and not of the panel, so it stays put while the panel
    // slides, and hides what is more than one unit below the bar's top edge.
    _panel->setMask(add<Box>(0, appVO.stageWidth, _closedY + 1));
}

void CameraMenue::open(bool shareMenueIsOpen, bool hideStageHitarea)
{
    _isOpen = true;
    if (hideStageHitarea)
        _stageHitarea->setVisible(false);
    _panel->setY(_closedY);
    _panel->tweenTo(_scheduler, {.y = _openY},
                    {.duration = Config::SHARE_MENUE_TWEEN_DURATION,
                     .ease = Ease::sineOut,
                     .delay = shareMenueIsOpen ? Config::SHARE_MENUE_TWEEN_DURATION : 0s,
                     .onComplete = [this] { dispatch(ApplicationEvent::ON_CAMERAMENUE_OPENED); }});
}

void CameraMenue::close()
{
    _isOpen = false;
    _panel->tweenTo(_scheduler, {.y = _closedY}, {.duration = 0.2s, .ease = Ease::sineIn, .onComplete = [this] {
                                                      dispatch(ApplicationEvent::ON_CAMERAMENUE_CLOSED);
                                                  }});
}

void CameraMenue::onButtonClick(PillButton& button)
{
    dispatch(ApplicationEvent::ON_MENUE_BUTTON_CLICK, button);
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("cameramenu", button.id));
}

} // namespace zepta

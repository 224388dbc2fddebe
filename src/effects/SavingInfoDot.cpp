/*
 * Shows a round message that slides in from above the stage and leaves the same way. The words are
 * set separately from the movement, and both ways of leaving share one upward tween that differs
 * only in its delay and in what follows it. The tweens run on the commander's scheduler, so the
 * end of a movement is reported by a callback.
 */
#include "effects/SavingInfoDot.h"

#include "display/Circle.h"
#include "display/QZTextMultiline.h"
#include "events/ApplicationEvent.h"
#include "platform/time/Random.h"
#include "shell/Commander.h"
#include "vo/ApplicationVO.h"

namespace zepta {
namespace {

constexpr Seconds READING_TIME = 1s;

} // namespace

SavingInfoDot::SavingInfoDot(Commander& commander) : _commander(commander)
{
    const ApplicationVO& appVO = commander.appVO();
    const auto circle = add<Circle>(Config::APP_COLOR_BLUE, appVO.stageWidth / 3.5);
    _text = add<QZTextMultiline>(QString(), appVO.fontSizeMiddle, Config::APP_COLOR_WHITE, 0.9 * circle->width(),
                                 TextAlign::center, TextStyle::light);
}

void SavingInfoDot::showText(Message message)
{
    _text->setText(message == Message::generating ? Config::TEXT_IMAGE_GENERATING
                                                  : _commander.random().pick(Config::TEXT_SAVE_SUCCESS_DOT));
    // Depends on the size of the new words, so it has to follow setText: a text of 200 by 60 goes
    // to (-100, -30), with its middle on the dot's origin.
    _text->setPosition(-_text->width() / 2, -_text->height() / 2);
}

void SavingInfoDot::open()
{
    const ApplicationVO& appVO = _commander.appVO();
    setScale(1);
    // Puts the dot a full height above its resting line at 0; from there it drops to the middle of
    // the space over the menu, y = 400 for a stage of 1000 and a menu of 200.
    setY(-height());
    setAlpha(1);
    setVisible(true);
    tweenTo(_commander.scheduler(), {.y = (appVO.stageHeight - appVO.mainMenueHeight) / 2},
            {.duration = Config::SAVING_DOT_TWEEN_DURATION, .ease = Ease::backOut, .onComplete = [this] {
                 dispatch(ApplicationEvent::ON_SAVING_INFO_DOT_OPEN);
             }});
}

void SavingInfoDot::close()
{
    rise(READING_TIME, [this] { dispatch(ApplicationEvent::ON_SAVING_INFO_DOT_CLOSE); });
}

void SavingInfoDot::withdraw()
{
    // An empty lambda and not an empty std::function, because rise calls onGone unchecked and an
    // empty function would throw.
    rise(0s, [] {});
}

void SavingInfoDot::rise(Seconds delay, std::function<void()> onGone)
{
    const auto finish = [this, onGone = std::move(onGone)] {
        // Hidden before the callback runs, so whoever receives the closing event finds the dot
        // already invisible.
        setVisible(false);
        onGone();
    };
    tweenTo(
        _commander.scheduler(), {.y = -height()},
        {.duration = Config::SAVING_DOT_TWEEN_DURATION, .ease = Ease::backIn, .delay = delay, .onComplete = finish});
}

} // namespace zepta

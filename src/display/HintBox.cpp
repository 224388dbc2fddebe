/*
 * Looks a requested hint up in a fixed table, fills the panel with its text, fades it in and, if
 * the hint has a time, sets a timer to remove it. `_isOpen` turns true as the fade-in starts and
 * false as the fade-out starts, so it runs ahead of the visibility.
 */
#include "display/HintBox.h"

#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

// One row of the table. `autoHide` counts from the end of the fade-in, and without a value no
// timer is set.
struct Hint {
    HintId id;
    const QString* text;
    bool onlyOnce;
    std::optional<Seconds> autoHide;
};

constexpr std::array hints{
    Hint{HintId::gallery_swipe, &Config::HINT_BOX_TEXT_SWIPE_NEXT, true, 2s},
    Hint{HintId::gallery_swipe_first, &Config::HINT_BOX_TEXT_SWIPE_FIRST, false, 2s},
    Hint{HintId::gallery_swipe_loading, &Config::HINT_BOX_TEXT_SWIPE_LOADING, false, 2s},
    Hint{HintId::effect_shake, &Config::HINT_BOX_TEXT_EFFECT_SHAKE, true, std::nullopt},
    Hint{HintId::image_saved, &Config::HINT_BOX_TEXT_IMAGE_SAVED, false, 2s},
};

} // namespace

HintBox::HintBox(const ApplicationVO& appVO, Scheduler& scheduler)
    : _appVO(appVO), _scheduler(scheduler), _container(add<Component>())
{
    setVisible(false);
    setTouchable(false);
    setChildrenTouchable(false);

    // The panel takes four fifths of the stage's width, 800 of 1000. Its height of 1 is only a
    // start, as `layOut` sets it for each text.
    const double width = appVO.stageWidth - appVO.stageWidth / 5;
    _panel = _container->add<Box>(Config::APP_COLOR_BLUE, width, 1);
    _text = _container->add<QZTextMultiline>(QString(), appVO.fontSizeMiddle, Config::APP_COLOR_WHITE,
                                             width - appVO.stageHeight / 20, TextAlign::center, TextStyle::light);
}

void HintBox::display(const HintBoxVO& request)
{
    const auto* const hint = std::ranges::find(hints, request.id, &Hint::id);
    // The set of spent hints lives in this object, so "once" means once for each `HintBox`.
    if (hint == hints.end() || _spent.contains(hint->id))
        return;
    if (hint->onlyOnce)
        _spent.insert(hint->id);

    _isOpen = true;
    _text->setText(*hint->text);
    // Must follow the new text, because the panel's height and all the centring come from the
    // text's size.
    layOut();

    const auto onShown = [this, autoHide = hint->autoHide] {
        if (autoHide)
            _autoHides += _scheduler.after(*autoHide, [this] { removeHint(); });
    };
    setAlpha(0);
    setVisible(true);
    tweenTo(_scheduler, {.alpha = 1}, {.duration = Config::SHARE_MENUE_TWEEN_DURATION, .onComplete = onShown});
}

void HintBox::removeHint()
{
    // A call while the box is closed does nothing, so a timer that fires after the hint was
    // removed starts no second fade.
    if (std::exchange(_isOpen, false))
        tweenTo(_scheduler, {.alpha = 0},
                {.duration = Config::SHARE_MENUE_TWEEN_DURATION, .onComplete = [this] { setVisible(false); }});
}

void HintBox::layOut()
{
    // On a stage 1000 high, a text of 60 gets a panel of 110, with 25 above and below it.
    _panel->setHeight(_text->height() + _appVO.stageHeight / 20);
    _text->setPosition(half(_panel->width() - _text->width()), half(_panel->height() - _text->height()));
    _container->setPosition(half(_appVO.stageWidth - _container->width()),
                            half(_appVO.stageHeight - _appVO.mainMenueHeight - _container->height()));
}

} // namespace zepta

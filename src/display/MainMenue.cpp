/*
 * Builds the bar from a `BarLayout` and turns presses into events. `create` replaces the buttons,
 * and `_buttons` keeps them from left to right, which is the order that the index methods count
 * in. Methods that take a `BarButton` search by kind instead, and do nothing when the bar lacks
 * it.
 */
#include "display/MainMenue.h"

#include "display/Box.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

// Members are initialised in the order of their declaration, so the background is added before the
// holder and lies under the buttons.
MainMenue::MainMenue(const ApplicationVO& appVO)
    : _appVO(appVO), _background(add<Box>(Config::APP_COLOR_WHITE, appVO.stageWidth, appVO.mainMenueHeight)),
      _holder(add<Component>())
{
}

void MainMenue::create(BarType type)
{
    _holder->destroy();
    // The holder and this list both refer to the buttons, so both are emptied; otherwise the
    // indexes would still count the old ones.
    _buttons.clear();

    const BarLayout layout = BarLayout::of(type);
    if (layout.asksCount)
        dispatch(ApplicationEvent::GET_JSON_GALLERY_COUNT);

    const double margin = _appVO.stageWidth / 20;
    if (layout.left)
        addButton(*layout.left).setX(margin);
    if (layout.middle) {
        MenueButton& button = addButton(*layout.middle);
        button.setX(half(_appVO.stageWidth - button.width()));
    }
    if (layout.right) {
        MenueButton& button = addButton(*layout.right);
        // `addButton` has already scaled the button, so this is its final width. On a stage 1000
        // wide the margin is 50, and a button 100 wide lands at 850.
        button.setX(_appVO.stageWidth - button.width() - margin);
    }
    disableByIndex(layout.disabled);
    // Comes after the buttons are added, as the holder's height depends on them.
    _holder->setY(half(_background->height() - _holder->height()));
}

void MainMenue::enable()
{
    for (const auto& button : _buttons)
        button->enable();
}

void MainMenue::disable()
{
    for (const auto& button : _buttons)
        button->disable();
}

void MainMenue::enableByIndex(const Indexes& indexes)
{
    deselectByIndex(indexes);
    forIndexes(indexes, &MenueButton::enable);
}

void MainMenue::disableByIndex(const Indexes& indexes)
{
    deselectByIndex(indexes);
    forIndexes(indexes, &MenueButton::disable);
}

void MainMenue::selectByIndex(const Indexes& indexes)
{
    forIndexes(indexes, &MenueButton::down);
}

void MainMenue::deselectByIndex(const Indexes& indexes)
{
    forIndexes(indexes, &MenueButton::up);
}

void MainMenue::resetAll()
{
    for (const auto& button : _buttons)
        button->up();
}

void MainMenue::showNotification(BarButton kind, const QString& text)
{
    if (MenueButton* button = find(kind))
        button->showNotification(text);
}

void MainMenue::hideNotification(BarButton kind)
{
    if (MenueButton* button = find(kind))
        button->hideNotification();
}

MenueButton* MainMenue::find(BarButton kind) const
{
    const auto found = std::ranges::find(_buttons, kind, &MenueButton::kind);
    return found == _buttons.end() ? nullptr : found->get();
}

MenueButton& MainMenue::addButton(BarButton kind)
{
    MenueButton& button = *_buttons.emplace_back(_holder->add<MenueButton>(kind, _appVO));
    button.fitHeight(0.9 * _appVO.mainMenueHeight);
    button.on(TouchEvent::PRESS, [this, &button] { onPress(button); });
    return button;
}

void MainMenue::forIndexes(const Indexes& indexes, void (MenueButton::*action)())
{
    for (const int index : indexes) {
        // In a bar with only a middle button, that button has index 0, and an index of 1 or 2 is
        // skipped.
        if (index >= 0 && index < std::ssize(_buttons))
            std::invoke(action, _buttons[index]);
    }
}

void MainMenue::onPress(MenueButton& button)
{
    // A press on a disabled button ends here: no event is sent and the other buttons keep their
    // state.
    if (!button.enabled())
        return;

    // A listener may rebuild the bar.
    const auto keepAlive = button.shared_from_this();
    // Read before `resetAll`, which releases this button too. A press on a selected button thus
    // leaves it released, and a press on another one moves the selection there.
    const bool wasSelected = button.selected;
    button.hideNotification();
    resetAll();
    if (!wasSelected)
        button.down();

    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("mainmenu", button.id));
    dispatch(ApplicationEvent::REMOVE_HINT_BOX);
    dispatch(ApplicationEvent::ON_MENUE_BUTTON_CLICK, button);
}

} // namespace zepta

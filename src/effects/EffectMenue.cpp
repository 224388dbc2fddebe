/*
 * Runs the effect panel, which slides up from behind the menu bar and holds one page of buttons
 * for each set. create has to come first, as it makes the panel, the pages and the dots that the
 * other methods use. A swipe slides two pages at once, and showPage then settles the state. A tap
 * stores its button and closes the panel; the click is sent on only when the panel is down, so the
 * slide is over before listeners hear of the choice.
 */
#include "effects/EffectMenue.h"

#include "display/Box.h"
#include "display/DotComponent.h"
#include "display/Paging.h"
#include "effects/EffectButton.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/scene/Centring.h"
#include "services/DeviceDetection.h"
#include "shell/Commander.h"
#include "vo/ApplicationVO.h"

namespace zepta {
namespace {

constexpr Seconds CLOSE_DURATION = 0.2s;
constexpr double LEAST_PAGE_SIZE = 100;

struct Grid {
    int columns;
    double buttonWidth;
};

Grid gridFor(const ApplicationVO& appVO)
{
    const bool oneLine = DeviceDetection::getDevice(appVO.os) == "ipad";
    const int columns = oneLine ? 10 : 5;
    const int gaps = oneLine ? 7 : 4;
    // On a stage of 640 with a gap of 10, five columns give (576 - 40) / 5 = 107.2, so buttons and
    // gaps together fill nine tenths of the stage.
    return {columns, (0.9 * appVO.stageWidth - gaps * appVO.yGap) / columns};
}

} // namespace

void EffectMenue::create()
{
    const ApplicationVO& appVO = _commander.appVO();
    // The mask ends where the menu bar begins, so the panel is out of sight while it stands at
    // closedY().
    setMask(make<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, closedY(), 0));

    const auto pages = make<Component>();
    for (int set = 0; set < appVO.totalEffectsSets; ++set) {
        _setArray.push_back(createPage(set));
        pages->addChild(_setArray.back());
    }
    const double margin = half(appVO.stageWidth - pages->width());
    // Three margins: two above the pages, with the dots at the first, and one between the pages
    // and the menu bar. The bar's own height is added because the panel reaches down behind it.
    _panelHeight = appVO.mainMenueHeight + pages->height() + 3 * margin;
    pages->setPosition(margin, 2 * margin);

    _container = add<Component>();
    _container->add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, _panelHeight);
    _container->addChild(pages);
    _setIndexComponent = _container->add<DotComponent>(appVO, _commander.scheduler(), appVO.totalEffectsSets);
    _setIndexComponent->setPosition((appVO.stageWidth - _setIndexComponent->width()) / 2, margin);
    _storedY = appVO.stageHeight - _panelHeight;
    _container->setY(_storedY);
}

Ref<Component> EffectMenue::createPage(int set)
{
    const ApplicationVO& appVO = _commander.appVO();
    const Grid grid = gridFor(appVO);
    auto page = make<Component>(QString::number(set));
    // Added before the buttons, so that it lies beneath them and takes swipes that land in the
    // gaps.
    const auto background = page->add<Box>(Config::APP_COLOR_GREY, LEAST_PAGE_SIZE, LEAST_PAGE_SIZE);

    int place = 0;
    for (const EffectRow& row : appVO.totalEffectsArray) {
        if (row.set != set)
            continue;
        const auto [line, column] = std::div(place++, grid.columns);
        // The reference is to the button itself and not to the vector's slot, so the tap handler's
        // capture stays good when the vector grows.
        EffectButton& button = *_buttonArray.emplace_back(page->add<EffectButton>(row, appVO));
        button.fitWidth(grid.buttonWidth);
        button.setPosition((button.width() + appVO.yGap) * column, (button.height() + appVO.yGap) * line);
        button.on(TouchEvent::TAP, [this, &button] { onButtonTap(button); });
    }
    // Measured with the background inside, so even a page without buttons stays at its least size.
    background->setSize(page->width(), page->height());
    page->on(TouchEvent::SWIPE, [this](const TouchEvent& touch) { onSwipe(touch.direction); });
    return page;
}

double EffectMenue::closedY() const
{
    return _commander.appVO().stageHeight - _commander.appVO().mainMenueHeight;
}

void EffectMenue::open()
{
    _isOpen = true;
    _container->setY(closedY());
    setVisible(true);
    _container->tweenTo(_commander.scheduler(), {.y = _storedY},
                        {.duration = Config::SHARE_MENUE_TWEEN_DURATION, .ease = Ease::sineOut, .onComplete = [this] {
                             dispatch(ApplicationEvent::ON_EFFECTMENUE_OPENED);
                         }});
}

void EffectMenue::close(bool applyEffect)
{
    // Tells listeners that the slide begins; ON_EFFECTMENUE_CLOSED follows when it has ended.
    dispatch(ApplicationEvent::ON_EFFECTMENUE_CLOSE);
    _isOpen = false;
    _container->tweenTo(_commander.scheduler(), {.y = closedY()},
                        {.duration = CLOSE_DURATION, .ease = Ease::sineOut, .onComplete = [this, applyEffect] {
                             onClosed(applyEffect);
                         }});
}

void EffectMenue::onClosed(bool applyEffect)
{
    setVisible(false);
    dispatch(ApplicationEvent::ON_EFFECTMENUE_CLOSED);
    // A plain close stops here, and so does one with no button stored.
    if (!applyEffect || !_storedButton)
        return;
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("effectmenu", _storedButton->id));
    dispatch(ApplicationEvent::ON_MENUE_BUTTON_CLICK, *_storedButton);
}

void EffectMenue::selectCurrentEffectButton(int id)
{
    for (const auto& button : _buttonArray)
        button->effectIndex() == id ? button->select() : button->reset();
    showPage(_commander.appVO().getSetIdByEffectId(id));
    // Reads the index that showPage has just set, so the two calls cannot change places.
    _setIndexComponent->select(_currentEffectSetIndex);
}

/// Ends any slide, with this page alone in view.
void EffectMenue::showPage(int set)
{
    _isSwiping = false;
    _currentEffectSetIndex = set;
    for (const auto& page : _setArray) {
        // A slide still running would go on moving the page after its x is set back to 0.
        page->stopTweens();
        page->setX(0);
        page->setVisible(page == _setArray[set]);
    }
}

void EffectMenue::onSwipe(SwipeDirection direction)
{
    const int step = pageStep(direction);
    if (step == 0 || _isSwiping)
        return;
    _isSwiping = true;
    // With four pages, a step of +1 from page 3 leads to 0, and -1 from page 0 leads to 3.
    const int set = wrapped(_currentEffectSetIndex + step, std::ssize(_setArray));
    _setIndexComponent->select(set);

    Scheduler& scheduler = _commander.scheduler();
    // On a stage of 640 a swipe to the left brings the new page in from 640 while the old one
    // leaves for -640; a swipe to the right mirrors this.
    const double entry = step * _commander.appVO().stageWidth;
    Component& incoming = *_setArray[set];
    incoming.setX(entry);
    incoming.setVisible(true);
    _setArray[_currentEffectSetIndex]->tweenTo(scheduler, {.x = -entry}, {.duration = Config::DEFAULT_TWEEN_DURATION});
    // The swipe lock lasts until this slide ends, when showPage hides the old page and makes the
    // new index current.
    incoming.tweenTo(scheduler, {.x = 0},
                     {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = [this, set] { showPage(set); }});
}

void EffectMenue::onButtonTap(EffectButton& button)
{
    if (_isSwiping)
        return;
    dispatch(ApplicationEvent::REMOVE_HINT_BOX);
    // Stored before close(true), because onClosed reads it after the slide.
    _storedButton = &button;
    _commander.lock();
    close(true);
}

} // namespace zepta

/*
 * Gives sections their fades, their clean-up and their reports to the navigation. A fade runs over
 * the listed children through the animator, or over the whole section when the list is empty; both
 * ways end in onDisplay or onRemove, which tell the controller. Leaving clears the visit's handles
 * first, so that no timer or request of the section fires into its exit.
 */
#include "shell/AbstractContent.h"

#include "display/Box.h"
#include "vo/ApplicationVO.h"

namespace zepta {

AbstractContent::AbstractContent(Commander& pCommander, Navigation& pController)
    : commander(pCommander), controller(pController), appVO(pCommander.appVO()), scheduler(pCommander.scheduler()),
      _animator(scheduler)
{
    setBlendMode(BlendMode::layer);
    _animator.on(ContentDisplayAnimatorEvent::CONTENT_ADDED, [this] { onDisplay(); });
    _animator.on(ContentDisplayAnimatorEvent::CONTENT_REMOVED, [this] { onRemove(); });
}

void AbstractContent::destroy()
{
    // The list goes with the children: a later visit starts from an empty one, and old entries
    // would be faded along with the new.
    displayIndexArray.clear();
    removeChildren();
}

void AbstractContent::leave()
{
    visit.clear();
    removeContent();
}

void AbstractContent::display(const List& list)
{
    setVisible(true);
    if (list.empty()) {
        setAlpha(0);
        tweenTo(scheduler, {.alpha = 1},
                {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = [this] { onDisplay(); }});
        return;
    }
    for (const auto& child : list)
        child->setAlpha(0);
    _animator.initDisplay(list);
}

void AbstractContent::remove(const List& list)
{
    if (list.empty())
        tweenTo(scheduler, {.alpha = 0},
                {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = [this] { onRemove(); }});
    else
        _animator.initRemove(list);
}

void AbstractContent::onDisplay()
{
    controller.onSectionDisplay();
}

void AbstractContent::onRemove()
{
    // Catches whatever the exit itself put into the visit after leave had emptied it.
    visit.clear();
    controller.onSectionRemove();
}

double AbstractContent::sectionHeight() const
{
    return appVO.stageHeight - appVO.mainMenueHeight;
}

void AbstractContent::addBackground()
{
    add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, sectionHeight());
}

void AbstractContent::maskAboveBar()
{
    setMask(make<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, sectionHeight()));
}

} // namespace zepta

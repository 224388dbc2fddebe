/*
 * Walks the list by chaining tweens: the end of one fade starts the next index, and past the last
 * one the event is sent. An empty list sends it at once, within the call.
 */
#include "display/ContentDisplayAnimator.h"

#include "settings/Config.h"

namespace zepta {

void ContentDisplayAnimator::initDisplay(List list)
{
    _list = std::move(list);
    fadeFrom(0, 1, ContentDisplayAnimatorEvent::CONTENT_ADDED);
}

void ContentDisplayAnimator::initRemove(List list)
{
    _list = std::move(list);
    fadeFrom(0, 0, ContentDisplayAnimatorEvent::CONTENT_REMOVED);
}

void ContentDisplayAnimator::fadeFrom(std::size_t index, double alpha, const EventType<>& done)
{
    if (index == _list.size()) {
        // Emptied before the event, so that a listener can start a new list from its handler.
        _list.clear();
        dispatch(done);
        return;
    }
    const Ref<Node> item = _list[index];
    item->setBlendMode(BlendMode::layer);
    // `done` can be held by reference because both callers pass static members.
    const auto next = [this, index, alpha, &done] { fadeFrom(index + 1, alpha, done); };
    _fade = _scheduler.tween(
        {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = next},
        [item, from = item->alpha(), alpha](double progress) { item->setAlpha(std::lerp(from, alpha, progress)); });
}

} // namespace zepta

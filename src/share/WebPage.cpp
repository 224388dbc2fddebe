/*
 * Switches between a live web view and a still picture of it. Opening creates a hidden view,
 * showWhenLoaded() makes it live a little after loading completes, and cover() and fadeOut() put a
 * snapshot beneath it before hiding it. One pending swap holds the next timed change, so covering
 * or closing cancels a planned showing.
 */
#include "share/WebPage.h"

#include "platform/scene/Bitmap.h"
#include "settings/Config.h"

namespace zepta {

namespace {

constexpr Seconds SHOW_DELAY = 250ms;
constexpr Seconds COVER_DELAY = 50ms;
constexpr Seconds FADE_DELAY = 200ms;

} // namespace

WebPage::WebPage(WebViews& webViews, Scheduler& scheduler, QSize area)
    : _webViews(webViews), _scheduler(scheduler), _area(area)
{
}

void WebPage::open(const QString& url, WebView::Navigation navigation)
{
    // Resets the live flag while the old view still exists. If it stayed true, setLive() would
    // take the new hidden view for one already shown and never show it.
    setLive(false);
    removeSnapshot();
    _view = _webViews.create({{}, _area}, navigation);
    _view->relay(WebView::COMPLETE, *this);
    _view->relay(WebView::FAILED, *this);
    _view->relay(WebView::LOCATION_CHANGE, *this);
    _view->relay(WebView::NAVIGATION_CANCELLED, *this);
    _view->load(url);
}

void WebPage::close()
{
    stopWatchingLoads();
    // Has to precede the reset, since setLive() does nothing without a view.
    setLive(false);
    _view.reset();
}

void WebPage::runScript(const QString& script)
{
    if (_view)
        _view->runScript(script);
}

void WebPage::showWhenLoaded(const Ref<Node>& waitingView)
{
    addChild(waitingView);
    // A new location puts the waiting view back on top, as an earlier load may have removed it.
    _loadWatch += listen(WebView::LOCATION_CHANGE, [this, waitingView] { addChild(waitingView); });
    _loadWatch += listen(WebView::COMPLETE, [this, waitingView] {
        _pendingSwap = _scheduler.after(SHOW_DELAY, [this, waitingView] {
            showLive();
            removeChild(*waitingView);
        });
    });
}

void WebPage::stopWatchingLoads()
{
    _loadWatch.clear();
    _pendingSwap.cancel();
}

void WebPage::setLive(bool live)
{
    if (!_view || live == _live)
        return;
    _live = live;
    _view->setShown(live);
}

void WebPage::cover(Scheduler::Action onCovered)
{
    coverAfter(COVER_DELAY, std::move(onCovered));
}

void WebPage::fadeOut(Scheduler::Action onComplete)
{
    // Cover and fade share one delay: the live view lies over this node and would not fade with
    // it, so it is hidden as the fade begins. close() cancels the swap but not the tween, so
    // onComplete does not depend on the view.
    coverAfter(FADE_DELAY, {});
    tweenTo(_scheduler, {.alpha = 0},
            {.duration = Config::DEFAULT_TWEEN_DURATION, .delay = FADE_DELAY, .onComplete = std::move(onComplete)});
}

void WebPage::coverAfter(Seconds overlap, Scheduler::Action onCovered)
{
    // Otherwise a page that finishes loading now would bring the live view back over the cover.
    stopWatchingLoads();
    if (_live) {
        removeChildren();
        _snapshot = add<Bitmap>(_view->snapshot());
        _snapshot->setSize(_area.width(), _area.height());
        // A previous fadeOut() may have left this node transparent, which would hide the snapshot.
        setAlpha(1);
    }
    // Runs even if the view was not live, so onCovered is still called after the overlap.
    _pendingSwap = _scheduler.after(overlap, [this, onCovered = std::move(onCovered)] {
        setLive(false);
        if (onCovered)
            onCovered();
    });
}

void WebPage::removeSnapshot()
{
    if (_snapshot)
        removeChild(*std::exchange(_snapshot, nullptr));
}

} // namespace zepta

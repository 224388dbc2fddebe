/// A web view with its snapshot. The live view lies over everything, so whenever the app has to cover or fade the page,
/// this node shows a still picture in its place.
#pragma once

#include "platform/device/WebView.h"
#include "platform/scene/Container.h"

namespace zepta {

/// It passes on the events of its view.
class WebPage : public Container {
public:
    /// The page fills `area` from the top left corner of the stage.
    WebPage(WebViews& webViews, Scheduler& scheduler, QSize area);

    /// Loads the address into a new, hidden view, in place of any earlier view and snapshot.
    void open(const QString& url, WebView::Navigation navigation = WebView::Navigation::followed);
    /// Disposes of the view. The snapshot stays.
    void close();
    void runScript(const QString& script);

    /// Until the page is covered or closed: shows `waitingView` while a page loads, and the live view shortly after.
    void showWhenLoaded(const Ref<Node>& waitingView);

    void showLive() { setLive(true); }
    bool isLive() const { return _live; }

    /// Puts a snapshot in place of the live view. A view that is not live takes none, and stays hidden.
    void cover(Scheduler::Action onCovered = {});
    /// The way out of a section: covers the page and fades this node out, even if the page is closed meanwhile.
    void fadeOut(Scheduler::Action onComplete);
    bool hasSnapshot() const { return _snapshot != nullptr; }
    void removeSnapshot();

private:
    void setLive(bool live);
    void stopWatchingLoads();
    /// The view stays live for `overlap`, while the snapshot reaches the screen beneath it.
    void coverAfter(Seconds overlap, Scheduler::Action onCovered);

    WebViews& _webViews;
    Scheduler& _scheduler;
    QSize _area;
    std::unique_ptr<WebView> _view;
    Ref<Node> _snapshot;
    bool _live = false;
    Handles _loadWatch;
    Handle _pendingSwap;
};

} // namespace zepta

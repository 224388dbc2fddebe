/// An embedded web page. While it is shown it lies over the stage, outside the display tree and its input lock.
#pragma once

#include "platform/scene/EventSource.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

namespace zepta {

/// Destroying the view disposes of the page; a listener may do so.
class WebView : public EventSource {
public:
    /// What becomes of the navigations that the page itself starts.
    enum class Navigation : std::uint8_t { followed, cancelled };

    /// A page has finished loading.
    static constexpr EventType<> COMPLETE{"complete"};
    /// A page could not be loaded: the site did not answer, or answered with an error. A load that was cancelled, or
    /// that gave way to another, sends nothing.
    static constexpr EventType<> FAILED{"failed"};
    /// The view has moved to this address.
    static constexpr EventType<QString> LOCATION_CHANGE{"locationChange"};
    /// The page wanted to go to this address, and was not let.
    static constexpr EventType<QString> NAVIGATION_CANCELLED{"navigationCancelled"};

    /// Anything but an http or https address is ignored.
    virtual void load(const QString& url) = 0;
    virtual void runScript(const QString& script) = 0;

    /// A shown view has the keyboard focus. A hidden one keeps loading and running its page.
    virtual void setShown(bool shown) = 0;

    /// What the view shows, at the resolution of the screen.
    virtual QImage snapshot() = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// A new, hidden view for this rectangle of the stage.
    virtual std::unique_ptr<WebView> create(const QRect& viewport, WebView::Navigation navigation) = 0;
};

} // namespace zepta

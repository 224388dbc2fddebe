/// Web views on Qt WebEngine, as child widgets of the window that shows the stage. The engine starts with the first.
#pragma once

#include "platform/device/WebView.h"

#include <functional>

class QWidget;

namespace zepta {

class DesktopWebViews : public WebViews {
public:
    /// `window` shows the whole stage, at any scale. It gets the Esc key even while a page has the focus.
    DesktopWebViews(QWidget& window, std::function<QSize()> stageSize);

    std::unique_ptr<WebView> create(const QRect& viewport, WebView::Navigation navigation) override;

private:
    QWidget& _window;
    std::function<QSize()> _stageSize;
    bool _engineStarted = false;
};

} // namespace zepta

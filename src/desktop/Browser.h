/// A widget that shows web pages: the line between the app and the module that holds the web engine.
#pragma once

#include "platform/device/WebView.h"

#include <QUrl>
#include <QWidget>

#include <functional>

namespace zepta {

/// On its own it is a browser whose pages never load.
class Browser : public QWidget {
public:
    /// The type of the module's one function, `zeptaCreateBrowser`.
    using Factory = Browser*(QWidget& parent, WebView::Navigation navigation);

    explicit Browser(QWidget& parent) : QWidget(&parent) {}

    virtual void load(const QUrl& /*url*/) {}
    virtual void runScript(const QString& /*script*/) {}

    // These run inside the engine, and must not destroy the browser.
    std::function<void()> onComplete;
    std::function<void()> onFailed;
    std::function<void(const QUrl&)> onLocationChange;
    std::function<void(const QUrl&)> onNavigationCancelled;
};

} // namespace zepta

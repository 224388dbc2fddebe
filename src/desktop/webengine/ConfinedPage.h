/// A page that can do nothing but show the web: http and https only, and no files, pop-ups, dialogs or downloads.
#pragma once

#include "platform/device/WebView.h"

#include <QWebEnginePage>

#include <functional>

namespace zepta {

/// Pop-ups and downloads need no code: the engine drops those that nobody accepts.
class ConfinedPage : public QWebEnginePage {
public:
    ConfinedPage(WebView::Navigation navigation, QObject* parent);

    /// Told of each navigation that is cancelled because the page may not leave its document.
    std::function<void(const QUrl&)> onCancelled;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

private:
    bool isStartedByPage(NavigationType type) const;

    WebView::Navigation _navigation;
};

} // namespace zepta

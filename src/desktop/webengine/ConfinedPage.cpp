#include "desktop/webengine/ConfinedPage.h"

#include "platform/device/Http.h"

#include <QWebEngineHistory>
#include <QWebEngineSettings>

namespace zepta {

ConfinedPage::ConfinedPage(WebView::Navigation navigation, QObject* parent)
    : QWebEnginePage(parent), _navigation(navigation)
{
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    for (const auto attribute : {QWebEngineSettings::JavascriptCanOpenWindows, QWebEngineSettings::ErrorPageEnabled,
                                 QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::PdfViewerEnabled})
        settings()->setAttribute(attribute, false);
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (_navigation == WebView::Navigation::cancelled && isStartedByPage(type)) {
        if (isMainFrame)
            onCancelled(url);
        return false;
    }
    return isWebAddress(url.toString());
}

bool ConfinedPage::isStartedByPage(NavigationType type) const
{
    // A server's redirect and a script's navigation have the same type, but only a document can run a script.
    const bool hasDocument = history()->count() > 0 && isWebAddress(history()->currentItem().url().toString());
    return type != NavigationTypeTyped && hasDocument;
}

} // namespace zepta

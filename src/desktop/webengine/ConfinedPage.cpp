#include "desktop/webengine/ConfinedPage.h"

#include "platform/device/Http.h"

#include <QWebEngineHistory>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace zepta {

namespace {

/// The engine keeps files from a page, but not the resources that are built into the program.
class WebOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QUrl url = request.requestUrl();
        const bool isMadeByPage = url.scheme() == "data" || url.scheme() == "blob";
        request.block(!isMadeByPage && !isWebAddress(url.toString()));
    }
};

} // namespace

ConfinedPage::ConfinedPage(WebView::Navigation navigation, QObject* parent)
    : QWebEnginePage(parent), _navigation(navigation)
{
    setUrlRequestInterceptor(new WebOnly(this));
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

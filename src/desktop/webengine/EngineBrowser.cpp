/// The browser on Qt WebEngine, and the entry of its module.

#include "desktop/Browser.h"
#include "desktop/webengine/ConfinedPage.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

namespace zepta {

namespace {

class EngineBrowser : public Browser {
public:
    EngineBrowser(QWidget& parent, WebView::Navigation navigation)
        : Browser(parent), _page(new ConfinedPage(navigation, this))
    {
        _page->onCancelled = [this](const QUrl& url) { onNavigationCancelled(url); };
        connect(_page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { onLocationChange(url); });
        connect(_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
            // A load that is stopped, or replaced by the next one, has not failed.
            if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                onComplete();
            else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                onFailed();
        });

        auto* view = new QWebEngineView(_page, this);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setAcceptDrops(false);
        setFocusProxy(view);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(view);
    }

    /// A page signals while it goes down, which is too late for the callbacks.
    ~EngineBrowser() override { _page->disconnect(this); }

    void load(const QUrl& url) override { _page->load(url); }
    void runScript(const QString& script) override { _page->runJavaScript(script); }

private:
    ConfinedPage* _page;
};

} // namespace

extern "C" Browser* zeptaCreateBrowser(QWidget& parent, WebView::Navigation navigation)
{
    return new EngineBrowser(parent, navigation);
}

} // namespace zepta

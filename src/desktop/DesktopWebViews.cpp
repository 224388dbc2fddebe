#include "desktop/DesktopWebViews.h"

#include "desktop/Browser.h"
#include "platform/device/Http.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPointer>

#include <unistd.h>

// Exported by Qt Gui for the web engine, but declared in no public header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace zepta {

namespace {

/// Beside the program in a build folder, and among the libraries once installed.
QString enginePath()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString name = "zepta-webengine.so";
    return programs.filePath(programs.exists(name) ? name : ZEPTA_MODULES_FROM_PROGRAMS "/" + name);
}

/// The engine is a module, since merely linking it would slow every start several times over.
Browser* createBrowser(QWidget& window, WebView::Navigation navigation)
{
    // The engine insists on a shared GL context even when it draws in software. Qt's own way to one loads the graphics
    // driver at every start; one that is never created will do.
    if (!QOpenGLContext::globalShareContext())
        qt_gl_set_global_share_context(new QOpenGLContext);

    QLibrary engine(enginePath());
    if (auto* create = reinterpret_cast<Browser::Factory*>(engine.resolve("zeptaCreateBrowser")))
        return create(window, navigation);
    qWarning("zepta: web pages cannot be shown: %s", qPrintable(engine.errorString()));
    return new Browser(window);
}

class DesktopWebView : public WebView, private QObject {
public:
    DesktopWebView(QWidget& window, std::function<QSize()> stageSize, const QRect& viewport, Navigation navigation)
        : _window(window), _stageSize(std::move(stageSize)), _viewport(viewport),
          _browser(createBrowser(window, navigation))
    {
        _browser->onComplete = [this] { report(COMPLETE); };
        _browser->onFailed = [this] { report(FAILED); };
        _browser->onLocationChange = [this](const QUrl& url) { report(LOCATION_CHANGE, encoded(url)); };
        _browser->onNavigationCancelled = [this](const QUrl& url) { report(NAVIGATION_CANCELLED, encoded(url)); };

        QCoreApplication::instance()->installEventFilter(this);
        place();
        setFocused(false);
        _browser->show();
    }

    ~DesktopWebView() override
    {
        if (!_browser)
            return;
        setFocused(false);
        delete _browser;
    }

    void load(const QString& url) override
    {
        if (isWebAddress(url))
            _browser->load(QUrl(url));
    }

    void runScript(const QString& script) override { _browser->runScript(script); }

    void setShown(bool shown) override
    {
        _shown = shown;
        place();
        setFocused(shown);
    }

    QImage snapshot() override { return _browser->grab().toImage(); }

private:
    static QString encoded(const QUrl& url) { return QString::fromLatin1(url.toEncoded()); }

    /// Listeners run once the engine's call has returned, so that they may destroy the view.
    template <class... Payload>
    void report(const EventType<Payload...>& type, const Payload&... payload)
    {
        QMetaObject::invokeMethod(
            this, [this, &type, payload...] { dispatch(type, payload...); }, Qt::QueuedConnection);
    }

    /// A hidden view waits above the window's edge: the engine would stall the timers of a widget that is not visible.
    void place()
    {
        const double scale = static_cast<double>(_window.width()) / _stageSize().width();
        QRect geometry = QTransform::fromScale(scale, scale).mapRect(_viewport);
        if (!_shown)
            geometry.moveBottom(-1);
        _browser->setGeometry(geometry);
    }

    /// A disabled view cannot take the keys from the window, not even through the Tab key.
    void setFocused(bool focused)
    {
        if (_browser->isAncestorOf(_window.focusWidget()))
            _window.setFocus();
        _browser->setEnabled(focused);
        if (focused)
            _browser->setFocus();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!_browser)
            return false;
        if (event->type() == QEvent::Resize && receiver == &_window)
            place();
        if (event->type() != QEvent::KeyPress || !_browser->isAncestorOf(qobject_cast<QWidget*>(receiver)))
            return false;

        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() != Qt::Key_Escape)
            return false;
        QCoreApplication::postEvent(&_window, key.clone());
        return true;
    }

    QWidget& _window;
    std::function<QSize()> _stageSize;
    QRect _viewport;
    bool _shown = false;
    QPointer<Browser> _browser; ///< Owned by the window, which may go first.
};

} // namespace

DesktopWebViews::DesktopWebViews(QWidget& window, std::function<QSize()> stageSize)
    : _window(window), _stageSize(std::move(stageSize))
{
    // Drawing in software keeps the window a plain one: a GPU surface would make it close and open anew.
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // Chromium refuses to run its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<WebView> DesktopWebViews::create(const QRect& viewport, WebView::Navigation navigation)
{
    // The engine's start holds up this thread for a moment, which the user should spend on the waiting screen.
    if (!std::exchange(_engineStarted, true))
        _window.repaint();
    return std::make_unique<DesktopWebView>(_window, _stageSize, viewport, navigation);
}

} // namespace zepta

/// Web views without an engine: a test plays the page.
#pragma once

#include "platform/data/Form.h"
#include "platform/device/WebView.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace zepta {

class FakeWebView : public WebView {
public:
    static constexpr QRgb PAGE_COLOR = 0xFF00BE73;

    FakeWebView(std::vector<FakeWebView*>& alive, const QRect& pViewport, Navigation navigation)
        : viewport(pViewport), _alive(alive), _navigation(navigation)
    {
        _alive.push_back(this);
    }
    ~FakeWebView() override { std::erase(_alive, this); }

    void load(const QString& pUrl) override { url = pUrl; }
    void runScript(const QString& script) override { scripts << script; }
    void setShown(bool pShown) override { shown = pShown; }
    QImage snapshot() override
    {
        ++snapshotsTaken;
        QImage picture(viewport.size(), QImage::Format_RGB32);
        picture.fill(PAGE_COLOR);
        return picture;
    }

    void finishLoading() { dispatch(COMPLETE); }
    void failLoading() { dispatch(FAILED); }

    /// The page follows a link.
    void navigate(const QString& location)
    {
        if (_navigation == Navigation::cancelled)
            return dispatch(NAVIGATION_CANCELLED, location);
        url = location;
        dispatch(LOCATION_CHANGE, location);
    }

    /// The page sends JSON the way the newsfeed does.
    void sendMessage(const QString& json) { navigate("http://site.example/message?" + percentEncoded(json)); }

    QRect viewport;
    QString url;
    QStringList scripts;
    bool shown = false;
    int snapshotsTaken = 0;

private:
    std::vector<FakeWebView*>& _alive;
    Navigation _navigation;
};

class FakeWebViews : public WebViews {
public:
    std::unique_ptr<WebView> create(const QRect& viewport, WebView::Navigation navigation) override
    {
        ++created;
        return std::make_unique<FakeWebView>(alive, viewport, navigation);
    }

    FakeWebView& newest() const
    {
        if (alive.empty())
            throw std::logic_error("There is no web view");
        return *alive.back();
    }

    std::vector<FakeWebView*> alive;
    int created = 0;
};

} // namespace zepta

#include "desktop/DesktopLinks.h"

#include "platform/device/Http.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>

namespace zepta {
namespace {

/// Opening a link reports success as soon as the opener has started, so a missing app has to be found out before.
bool hasHandler(const QString& scheme)
{
    constexpr int TIMEOUT_MS = 2000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/" + scheme});
    return query.waitForFinished(TIMEOUT_MS) && !query.readAllStandardOutput().trimmed().isEmpty();
}

/// Where no program is set for web links, the opener tries $BROWSER and then the browsers that it knows by name.
bool hasBrowser(const QString& scheme)
{
    static constexpr std::array KNOWN_BROWSERS{"x-www-browser", "www-browser", "firefox",   "chromium",
                                               "google-chrome", "epiphany",    "konqueror", "links2",
                                               "elinks",        "links",       "lynx",      "w3m"};
    // The cheap questions first: the query of the desktop's settings starts a program.
    return !qEnvironmentVariableIsEmpty("BROWSER") || std::ranges::any_of(KNOWN_BROWSERS, [](const char* name) {
        return !QStandardPaths::findExecutable(name).isEmpty();
    }) || hasHandler(scheme);
}

} // namespace

bool DesktopLinks::open(const QString& url)
{
    const QUrl link(url);
    const bool allowed = isWebAddress(url) ? hasBrowser(link.scheme()) : url == _appLink && hasHandler(link.scheme());
    return allowed && QDesktopServices::openUrl(link);
}

} // namespace zepta

#include "desktop/DesktopLinks.h"

#include "platform/device/Http.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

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

} // namespace

bool DesktopLinks::open(const QString& url)
{
    const QUrl link(url);
    const bool allowed = isWebAddress(url) || (url == _appLink && hasHandler(link.scheme()));
    return allowed && QDesktopServices::openUrl(link);
}

} // namespace zepta

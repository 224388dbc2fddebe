/*
 * Answers from Qt's network information and passes its changes on as NETWORK_CHANGE. The
 * constructor loads a backend before it connects, since there is no instance without one; without
 * an instance, or in an unknown state, the site counts as reachable.
 */
#include "desktop/DesktopReachability.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

namespace zepta {

DesktopReachability::DesktopReachability(const QUrl& site)
    : _siteIsLocal(site.host() == "localhost" || QHostAddress(site.host()).isLoopback())
{
    if (!_siteIsLocal && QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &_receiver,
                         [this] { dispatch(NETWORK_CHANGE); });
    }
}

bool DesktopReachability::isReachable() const
{
    const QNetworkInformation* network = QNetworkInformation::instance();
    return _siteIsLocal || !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace zepta

/// Network reachability as Qt sees it. Only a definite "no" counts, and never against a site on this machine.
#pragma once

#include "platform/device/Reachability.h"

#include <QObject>

class QUrl;

namespace zepta {

class DesktopReachability : public Reachability {
public:
    explicit DesktopReachability(const QUrl& site);

    bool isReachable() const override;

private:
    bool _siteIsLocal;
    QObject _receiver;
};

} // namespace zepta

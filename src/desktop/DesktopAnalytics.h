/// Posts each analytics hit to a collector, as a form of the Measurement Protocol.
#pragma once

#include "platform/device/Analytics.h"
#include "platform/device/HttpRequests.h"

namespace zepta {

class DesktopAnalytics : public Analytics {
public:
    /// Unsupported without a `collectorUrl`.
    DesktopAnalytics(Http& http, QString collectorUrl, QString clientId);

    bool isSupported() const override { return !_collectorUrl.isEmpty(); }
    void start(const QString& propertyId, bool dryRun) override { _propertyId = dryRun ? QString() : propertyId; }

    void trackView(const QString& screen) override;
    void trackEvent(const QString& category, const QString& action, const QString& label) override;
    void trackException(const QString& description, bool fatal) override;
    void trackSocial(const QString& network, const QString& action, const QString& target) override;

private:
    void post(const QString& type, const Form& details);

    QString _collectorUrl;
    QString _clientId;
    QString _propertyId; ///< Empty while nothing is to be sent.
    HttpRequests _requests;
};

} // namespace zepta

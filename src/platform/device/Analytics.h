/// The analytics service. Its calls return at once and never fail visibly.
#pragma once

#include <QString>

namespace zepta {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;

    /// Nothing is sent before this, nor after it in a dry run.
    virtual void start(const QString& propertyId, bool dryRun) = 0;

    virtual void trackView(const QString& screen) = 0;
    virtual void trackEvent(const QString& category, const QString& action, const QString& label) = 0;
    virtual void trackException(const QString& description, bool fatal) = 0;
    virtual void trackSocial(const QString& network, const QString& action, const QString& target) = 0;
};

} // namespace zepta

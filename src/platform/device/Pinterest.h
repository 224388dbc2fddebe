/// Pins pictures that are online.
#pragma once

#include <QString>

namespace zepta {

class Pinterest {
public:
    virtual ~Pinterest() = default;

    virtual void init(const QString& clientId) = 0;
    virtual bool canPin() const = 0;
    /// False when the pin could not be handed over.
    virtual bool createPin(const QString& imageUrl, const QString& sourceUrl, const QString& description) = 0;
};

} // namespace zepta

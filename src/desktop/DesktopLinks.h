/// Opens web addresses in the user's browser. Of all other links it opens only the one that it is told to trust.
#pragma once

#include "platform/device/Links.h"

namespace zepta {

class DesktopLinks : public Links {
public:
    explicit DesktopLinks(QString appLink) : _appLink(std::move(appLink)) {}

    bool open(const QString& url) override;

private:
    QString _appLink;
};

} // namespace zepta

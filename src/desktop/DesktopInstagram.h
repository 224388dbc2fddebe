/// A desktop has no Instagram app.
#pragma once

#include "platform/device/Instagram.h"

namespace zepta {

class DesktopInstagram : public Instagram {
public:
    bool isInstalled() const override { return false; }
    void share(const QImage& /*image*/, const QString& /*caption*/) override {}
};

} // namespace zepta

/// Hands pictures to the Instagram app.
#pragma once

#include <QImage>
#include <QString>

namespace zepta {

class Instagram {
public:
    virtual ~Instagram() = default;

    virtual bool isInstalled() const = 0;
    virtual void share(const QImage& image, const QString& caption) = 0;
};

} // namespace zepta

/// Small photos for tests.
#pragma once

#include "platform/media/ImageCodec.h"

#include <QPainter>

namespace zepta {

/// Blue, with a red top left quarter that tells how the picture was turned.
inline QImage markedPicture(QSize size = {300, 400})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(QRect({}, size / 2), Qt::red);
    return picture;
}

inline QByteArray markedJpeg(QSize size = {300, 400})
{
    return encodeJpeg(markedPicture(size));
}

} // namespace zepta

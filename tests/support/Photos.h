/// Small photos for tests.
#pragma once

#include "platform/media/ImageCodec.h"

#include <QPainter>

#include <cstdlib>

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

/// The mean difference of the colour channels, with both pictures at the size of a stamp.
inline double difference(const QImage& first, const QImage& second)
{
    constexpr int SIDE = 24;
    const auto stamp = [](const QImage& image) {
        return image.scaled(SIDE, SIDE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    };
    const QImage a = stamp(first), b = stamp(second);
    double sum = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    return sum / static_cast<double>(a.sizeInBytes());
}

} // namespace zepta

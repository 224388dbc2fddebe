/// Gives a JPEG file the EXIF data that a camera would write.
#pragma once

#include "platform/media/JpegSegments.h"

#include <QDataStream>
#include <QIODevice>

namespace zepta {

/// With `withLatitude` the file also says 52° 31' 12.5", and has no longitude.
inline QByteArray withExif(const QByteArray& jpeg, quint16 orientation, bool withLatitude = false)
{
    constexpr quint16 SHORT = 3, LONG = 4, RATIONAL = 5;
    constexpr quint32 FIRST_DIRECTORY = 8, GPS_DIRECTORY = 38, LATITUDE_VALUES = 56, LAST = 0;

    QByteArray tiff;
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto field = [&](quint16 tag, quint16 format, quint32 count, quint32 value) {
        out << tag << format << count << value;
    };
    out.writeRawData("II*\0", 4);
    out << FIRST_DIRECTORY << static_cast<quint16>(withLatitude ? 2 : 1);
    field(0x0112, SHORT, 1, orientation);
    if (withLatitude) {
        field(0x8825, LONG, 1, GPS_DIRECTORY);
        out << LAST << quint16{1};
        field(0x0002, RATIONAL, 3, LATITUDE_VALUES);
        out << LAST << 52 << 1 << 31 << 1 << 125 << 10;
    }
    out << LAST;
    return withApp1Segment(jpeg, QByteArray("Exif\0\0", 6) + tiff);
}

} // namespace zepta

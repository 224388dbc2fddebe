#include "support/ForgedJpeg.h"

#include <initializer_list>

namespace zepta {
namespace {

constexpr int COMPONENTS = 3;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

QByteArray twoBytes(int value)
{
    return bytes({value >> 8, value & 0xFF});
}

/// A marker segment, whose length counts itself.
QByteArray segment(uchar marker, const QByteArray& content)
{
    return QByteArray("\xFF") + char(marker) + twoBytes(int(content.size()) + 2) + content;
}

} // namespace

QByteArray progressiveDcOnlyJpeg(QSize size)
{
    QByteArray frame = bytes({8}) + twoBytes(size.height()) + twoBytes(size.width()) + bytes({COMPONENTS});
    QByteArray scan = bytes({COMPONENTS});
    for (int id = 1; id <= COMPONENTS; ++id) {
        frame += bytes({id, 0x11, 0}); // full size, quantised by table 0
        scan += bytes({id, 0});        // DC table 0
    }
    scan += bytes({0, 0, 0}); // the DC coefficient alone, at full precision
    // Table 0 for DC: one code of one bit, for the difference 0.
    const QByteArray dcTable = bytes({0, 1}) + QByteArray(15, '\0') + bytes({0});

    const qint64 blocks = qint64{(size.width() + 7) / 8} * ((size.height() + 7) / 8) * COMPONENTS;
    return QByteArray("\xFF\xD8") + segment(0xDB, bytes({0}) + QByteArray(64, '\1')) + segment(0xC2, frame) +
           segment(0xC4, dcTable) + segment(0xDA, scan) + QByteArray((blocks + 7) / 8, '\0') + "\xFF\xD9";
}

} // namespace zepta

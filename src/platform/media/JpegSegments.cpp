#include "platform/media/JpegSegments.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace zepta {
namespace {

constexpr char MARKER_PREFIX = '\xFF';
constexpr uchar APP0 = 0xE0;
constexpr uchar APP1 = 0xE1;
constexpr uchar APP15 = 0xEF;
constexpr uchar START_OF_SCAN = 0xDA;
constexpr qsizetype MARKER_SIZE = 2;
constexpr qsizetype LENGTH_SIZE = 2;
constexpr qsizetype MAX_LENGTH = 0xFFFF;

struct Segment {
    qsizetype offset;
    uchar marker;
    QByteArrayView payload;
};

/// The segments up to the first scan, or up to the first one that is malformed.
std::vector<Segment> headerSegments(QByteArrayView file)
{
    std::vector<Segment> segments;
    if (!isJpeg(file))
        return segments;
    qsizetype at = MARKER_SIZE;
    while (at + MARKER_SIZE + LENGTH_SIZE <= file.size() && file[at] == MARKER_PREFIX) {
        if (file[at + 1] == MARKER_PREFIX) { // Any marker may be preceded by fill bytes.
            ++at;
            continue;
        }
        const QByteArrayView rest = file.sliced(at + MARKER_SIZE);
        const qsizetype length = qFromBigEndian<quint16>(rest.data());
        if (length < LENGTH_SIZE || length > rest.size())
            break;
        segments.push_back({at, static_cast<uchar>(file[at + 1]), rest.first(length).sliced(LENGTH_SIZE)});
        if (segments.back().marker == START_OF_SCAN)
            break;
        at += MARKER_SIZE + length;
    }
    return segments;
}

} // namespace

bool isJpeg(QByteArrayView file)
{
    return file.startsWith("\xFF\xD8\xFF");
}

QByteArrayView findApp1Segment(QByteArrayView file, QByteArrayView identifier)
{
    for (const Segment& segment : headerSegments(file)) {
        if (segment.marker == APP1 && segment.payload.startsWith(identifier))
            return segment.payload;
    }
    return {};
}

QByteArray withApp1Segment(QByteArrayView file, QByteArrayView payload)
{
    const std::vector<Segment> segments = headerSegments(file);
    const auto next = std::ranges::find_if(
        segments, [](const Segment& segment) { return segment.marker < APP0 || segment.marker > APP15; });
    const qsizetype length = LENGTH_SIZE + payload.size();
    if (next == segments.end() || length > MAX_LENGTH)
        return {};

    QByteArray result;
    result.reserve(file.size() + MARKER_SIZE + length);
    result.append(file.first(next->offset));
    result.append(MARKER_PREFIX).append(static_cast<char>(APP1));
    result.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    result.append(payload).append(file.sliced(next->offset));
    return result;
}

} // namespace zepta

/*
 * Walks a JPEG marker by marker without decoding it, each segment's length leading to the next.
 * Finding and adding metadata share a walk that ends at the first scan, while measuring goes on
 * through later scans and searches the coded data for the marker that ends it. Malformed data ends
 * a walk early, and what came before it still counts. Segments are views into the caller's bytes,
 * which must outlive them.
 */
#include "platform/media/JpegSegments.h"

#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace zepta {
namespace {

constexpr char MARKER_PREFIX = '\xFF';
constexpr uchar APP0 = 0xE0;
constexpr uchar APP1 = 0xE1;
constexpr uchar APP15 = 0xEF;
constexpr uchar STUFFING = 0x00;
constexpr uchar RESTART_0 = 0xD0;
constexpr uchar RESTART_7 = 0xD7;
constexpr uchar END_OF_IMAGE = 0xD9;
constexpr uchar START_OF_SCAN = 0xDA;
constexpr qsizetype MARKER_SIZE = 2;
constexpr qsizetype LENGTH_SIZE = 2;
constexpr qsizetype MAX_LENGTH = 0xFFFF;

struct Segment {
    qsizetype offset;
    uchar marker;
    QByteArrayView payload;

    // The length field counts itself but not the marker: a length of 16 leaves 14 bytes of payload
    // and an end 18 bytes after `offset`.
    qsizetype end() const { return offset + MARKER_SIZE + LENGTH_SIZE + payload.size(); }
};

/// The segment whose marker is at `at`, after any fill bytes; none where there is no marker or its length does not fit.
std::optional<Segment> segmentAt(QByteArrayView file, qsizetype at)
{
    while (at + 1 < file.size() && file[at] == MARKER_PREFIX && file[at + 1] == MARKER_PREFIX)
        ++at;
    if (at + MARKER_SIZE + LENGTH_SIZE > file.size() || file[at] != MARKER_PREFIX)
        return std::nullopt;
    const QByteArrayView rest = file.sliced(at + MARKER_SIZE);
    const qsizetype length = qFromBigEndian<quint16>(rest.data());
    if (length < LENGTH_SIZE || length > rest.size())
        return std::nullopt;
    return Segment{at, static_cast<uchar>(file[at + 1]), rest.first(length).sliced(LENGTH_SIZE)};
}

/// The segments up to the first scan, or up to the first one that is malformed.
std::vector<Segment> headerSegments(QByteArrayView file)
{
    std::vector<Segment> segments;
    if (!isJpeg(file))
        return segments;
    for (auto segment = segmentAt(file, MARKER_SIZE); segment; segment = segmentAt(file, segment->end())) {
        segments.push_back(*segment);
        if (segment->marker == START_OF_SCAN)
            break;
    }
    return segments;
}

/// Where the entropy-coded data that begins at `at` ends: at the first marker that is no restart, or at the file's end.
qsizetype endOfCodedData(QByteArrayView file, qsizetype at)
{
    for (at = file.indexOf(MARKER_PREFIX, at); at >= 0; at = file.indexOf(MARKER_PREFIX, at + 1)) {
        if (at + 1 == file.size())
            break;
        const auto next = static_cast<uchar>(file[at + 1]);
        // Coded data stores a 0xFF byte as FF 00, and restarts belong to the scan. In 12 FF 00 34
        // FF D3 56 FF D9, searched from 0, the result is 7.
        if (next != STUFFING && (next < RESTART_0 || next > RESTART_7))
            return at;
    }
    return file.size();
}

} // namespace

bool isJpeg(QByteArrayView file)
{
    return file.startsWith("\xFF\xD8\xFF");
}

JpegScans measureScans(QByteArrayView file)
{
    JpegScans scans;
    if (!isJpeg(file))
        return scans;
    qsizetype at = MARKER_SIZE;
    while (const std::optional<Segment> segment = segmentAt(file, at)) {
        // The end marker carries no length. This check stops the walk when bytes follow it that
        // would happen to read as one.
        if (segment->marker == END_OF_IMAGE)
            break;
        at = segment->end();
        if (segment->marker == START_OF_SCAN) {
            const qsizetype dataEnd = endOfCodedData(file, at);
            ++scans.count;
            scans.codedBytes += dataEnd - at;
            at = dataEnd;
        }
    }
    return scans;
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
    // No segment is found when the file is no JPEG or has nothing well formed after its
    // application segments. The length includes its own two bytes, so a payload may have at most
    // 65533.
    if (next == segments.end() || length > MAX_LENGTH)
        return {};

    QByteArray result;
    result.reserve(file.size() + MARKER_SIZE + length);
    // A leading APP1 segment with the same identifier stays in front, so findApp1Segment still
    // returns the old one.
    result.append(file.first(next->offset));
    result.append(MARKER_PREFIX).append(static_cast<char>(APP1));
    // High byte first: a payload of 300 bytes has length 302, written as 01 2E.
    result.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF));
    result.append(payload).append(file.sliced(next->offset));
    return result;
}

} // namespace zepta

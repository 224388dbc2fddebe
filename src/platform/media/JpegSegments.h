/// Finds and adds the APP1 segments in which a JPEG file keeps its metadata, and measures its scans undecoded.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zepta {

bool isJpeg(QByteArrayView file);

struct JpegScans {
    int count = 0;
    /// The entropy-coded data of all scans, in bytes as stored.
    qsizetype codedBytes = 0;
};

/// The scans up to the end of the picture, or up to the first segment that is malformed.
JpegScans measureScans(QByteArrayView file);

/// The payload of the first APP1 segment that begins with `identifier`, the identifier included; empty without one.
QByteArrayView findApp1Segment(QByteArrayView file, QByteArrayView identifier);

/// The file with one more APP1 segment after its leading application segments.
/// Empty when the file is no JPEG or the payload does not fit a segment.
QByteArray withApp1Segment(QByteArrayView file, QByteArrayView payload);

} // namespace zepta

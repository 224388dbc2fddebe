/// Finds and adds the APP1 segments in which a JPEG file keeps its metadata.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zepta {

bool isJpeg(QByteArrayView file);

/// The payload of the first APP1 segment that begins with `identifier`, the identifier included; empty without one.
QByteArrayView findApp1Segment(QByteArrayView file, QByteArrayView identifier);

/// The file with one more APP1 segment after its leading application segments.
/// Empty when the file is no JPEG or the payload does not fit a segment.
QByteArray withApp1Segment(QByteArrayView file, QByteArrayView payload);

} // namespace zepta

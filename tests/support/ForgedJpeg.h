/// JPEG files made by hand, which claim far more than their size, as a hostile client sends them.
#pragma once

#include <QByteArray>
#include <QSize>

namespace zepta {

/// A progressive file of three full-size components with one DC scan, coded with a single one-bit Huffman code: a bit a
/// block, and so about 1/170 of a byte a pixel. It is sound, and decodes to flat grey.
QByteArray progressiveDcOnlyJpeg(QSize size);

} // namespace zepta

/// Turns picture files (JPEG, PNG, WebP, TIFF) into pixels, and pixels into JPEG files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zepta {

struct DecodeOptions {
    /// Larger pictures are refused on their header alone, before any pixel memory is taken.
    qint64 maxPixels = 120'000'000;
    /// A picture larger than this box is reduced to fit it, which for a JPEG is much faster than a full decode.
    QSize fitWithin = {};
    /// Refuses a JPEG whose scan data is corrupt or cut short, where possible on its length before decoding, otherwise
    /// at the first fault. For files from strangers, which are worth nothing unless whole.
    bool strict = false;
    /// The most memory in bytes that decoding may take, pixels included, as decodingMemory() tells it; 0 for no limit.
    /// A picture that would need more is refused before its pixels are decoded.
    qint64 maxMemory = 0;
};

struct DecodedImage {
    /// In sRGB and as stored, without the EXIF turn; RGB32 when opaque, else ARGB32_Premultiplied. Null on failure.
    QImage image = {};
    /// The size in the file, whatever reduction was asked for.
    QSize storedSize = {};
    /// Unless decoded strictly, a JPEG whose scan data is corrupt or cut short still gives a picture, marked by this
    /// flag.
    bool damaged = false;
    QString error = {};
    /// Refused for the pixels or the memory that its decode would take, rather than for what the file holds.
    bool tooLarge = false;

    explicit operator bool() const { return !image.isNull(); }
};

/// The format is told from the content. Safe on any input and on any thread.
DecodedImage decodeImage(const QByteArray& file, const DecodeOptions& options = {});

/// Like decodeImage, but refuses every format except JPEG.
DecodedImage decodeJpeg(const QByteArray& file, const DecodeOptions& options = {});

/// The most memory in bytes that decodeImage() takes for the file, judged from its header alone: for a JPEG as
/// jpegDecodingMemory() tells it, for the other formats the picture as stored, at least four bytes a pixel, and its
/// reduction. 0 for a file that it refuses before decoding pixels.
qint64 decodingMemory(const QByteArray& file, const DecodeOptions& options = {});

/// The most memory in bytes that decodeJpeg() takes for the file, judged from its header alone: the pixels delivered,
/// and the decoder's own, which for a progressive file includes every block's coefficients. 0 for a file that it
/// refuses before decoding pixels.
qint64 jpegDecodingMemory(const QByteArray& file, const DecodeOptions& options = {});

constexpr int DEFAULT_JPEG_QUALITY = 80;

/// A baseline JFIF file, with transparent areas on white. Empty for a null picture or one too large for the format.
QByteArray encodeJpeg(const QImage& image, int quality = DEFAULT_JPEG_QUALITY);

} // namespace zepta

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
    /// A picture larger than this box is reduced to fit it, which for a JPEG is much faster than a full decode. An
    /// 8-bit PNG is read row by row into the reduced size, which spares the memory but not the time.
    QSize fitWithin = {};
    /// A picture whose decode would take more pixels than this is refused on its header, 0 for no bound: a JPEG when
    /// it delivers more, since it skips most of the work of a reduced decode, and any other format when it stores
    /// more, since those take time for every pixel stored. For pictures that are to be ready in a moment, as with
    /// DECODED_IN_A_MOMENT.
    qint64 maxPixelsInAMoment = 0;
    /// Refuses a JPEG whose scan data is corrupt or cut short, where possible on its length before decoding, otherwise
    /// at the first fault. For files from strangers, which are worth nothing unless whole.
    bool strict = false;
    /// The most memory in bytes that decoding a JPEG may take, pixels included, as jpegDecodingMemory() tells it; 0
    /// for no limit. A picture that would need more is refused before its pixels are decoded.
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

    explicit operator bool() const { return !image.isNull(); }
};

/// The most pixels of a picture to be ready in a moment: the slowest format, a 16-bit interlaced PNG, takes about 0.3 s
/// for them on a desktop computer. The product site's own pictures have 1.4 MP.
constexpr qint64 DECODED_IN_A_MOMENT = 8'000'000;

/// The format is told from the content. Safe on any input and on any thread.
DecodedImage decodeImage(const QByteArray& file, const DecodeOptions& options = {});

/// Like decodeImage, but refuses every format except JPEG.
DecodedImage decodeJpeg(const QByteArray& file, const DecodeOptions& options = {});

/// The most memory in bytes that decodeJpeg() takes for the file, judged from its header alone: the pixels delivered,
/// and the decoder's own, which for a progressive file includes every block's coefficients. 0 for a file that it
/// refuses before decoding pixels.
qint64 jpegDecodingMemory(const QByteArray& file, const DecodeOptions& options = {});

constexpr int DEFAULT_JPEG_QUALITY = 80;

/// A baseline JFIF file, with transparent areas on white. Empty for a null picture or one too large for the format.
QByteArray encodeJpeg(const QImage& image, int quality = DEFAULT_JPEG_QUALITY);

} // namespace zepta

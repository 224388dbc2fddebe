#include "platform/media/ImageCodec.h"

#include "platform/media/JpegSegments.h"
#include "platform/media/LibJpeg.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <mutex>
#include <span>

namespace zepta {
namespace {

/// Room for the largest picture we accept, at 16 bits a channel.
constexpr int ALLOCATION_LIMIT_MB = 1024;

DecodedImage failure(const QString& error)
{
    return {.error = error};
}

DecodedImage tooLarge(QSize size)
{
    return failure(QString("The picture is too large (%1 x %2)").arg(size.width()).arg(size.height()));
}

qint64 pixelsOf(QSize size)
{
    return qint64{size.width()} * size.height();
}

bool exceeds(QSize size, const DecodeOptions& options)
{
    return pixelsOf(size) > options.maxPixels;
}

/// Whether a decode that takes the time of `size` takes longer than a moment.
bool takesLong(QSize size, const DecodeOptions& options)
{
    return options.maxPixelsInAMoment > 0 && pixelsOf(size) > options.maxPixelsInAMoment;
}

DecodedImage tooLongToDecode(QSize size)
{
    return failure(
        QString("The picture is too large to decode in a moment (%1 x %2)").arg(size.width()).arg(size.height()));
}

QSize wantedSize(QSize stored, const DecodeOptions& options)
{
    const QSize box = options.fitWithin;
    if (box.isEmpty() || stored.boundedTo(box) == stored)
        return stored;
    return stored.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

bool isOpaque(const QImage& premultiplied)
{
    for (int y = 0; y < premultiplied.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y)), premultiplied.width());
        if (!std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) == 0xFF; }))
            return false;
    }
    return true;
}

/// Brings what a decoder delivered to the size, colour space and pixel format that callers are promised.
DecodedImage normalised(DecodedImage decoded, const DecodeOptions& options)
{
    QImage& image = decoded.image;
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.hasAlphaChannel() && isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    if (const QSize size = wantedSize(decoded.storedSize, options); size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.colorSpace().isValid())
        image.convertToColorSpace(QColorSpace::SRgb);
    image.setColorSpace({});
    return image.isNull() ? failure("Out of memory") : std::move(decoded);
}

/// Other plugins (SVG, icons, animations) are never shown outside data.
QByteArray acceptedFormat(const QByteArray& file)
{
    if (file.startsWith("\x89PNG"))
        return "png";
    if (file.startsWith("RIFF") && file.mid(8, 4) == "WEBP")
        return "webp";
    if (file.startsWith("II*") || file.startsWith(QByteArrayView("MM\0*", 4)))
        return "tiff";
    return {};
}

/// Qt's PNG reader reduces an 8-bit file row by row, but a 16-bit one only once it has read it whole, and then with a
/// second copy when it has alpha.
bool readsReduced(QImageReader& reader)
{
    return reader.supportsOption(QImageIOHandler::ScaledSize) &&
           QImage::toPixelFormat(reader.imageFormat()).typeInterpretation() != QPixelFormat::UnsignedShort;
}

DecodedImage decodeWithQt(const QByteArray& file, const DecodeOptions& options)
{
    static std::once_flag limitRaised;
    std::call_once(limitRaised, QImageReader::setAllocationLimit, ALLOCATION_LIMIT_MB);

    const QByteArray format = acceptedFormat(file);
    if (format.isEmpty())
        return failure("Not a picture file");

    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isEmpty())
        return failure("The picture's header is damaged");
    if (exceeds(size, options))
        return tooLarge(size);
    if (takesLong(size, options))
        return tooLongToDecode(size);
    const QSize wanted = wantedSize(size, options);
    if (wanted != size && readsReduced(reader))
        reader.setScaledSize(wanted);

    QImage image = reader.read();
    if (image.isNull())
        return failure(reader.errorString());
    return normalised({.image = std::move(image), .storedSize = size}, options);
}

QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), image);
    return flat;
}

} // namespace

DecodedImage decodeImage(const QByteArray& file, const DecodeOptions& options)
{
    return isJpeg(file) ? decodeJpeg(file, options) : decodeWithQt(file, options);
}

DecodedImage decodeJpeg(const QByteArray& file, const DecodeOptions& options)
{
    libjpeg::Reader reader(file, options.strict);
    const std::optional<QSize> size = reader.readHeader();
    if (!size)
        return failure(reader.error());
    if (exceeds(*size, options))
        return tooLarge(*size);
    const QSize wanted = wantedSize(*size, options);
    if (takesLong(wanted, options))
        return tooLongToDecode(*size);

    QImage image = reader.readPixels(wanted, options.maxMemory);
    if (image.isNull())
        return failure(reader.error());
    return normalised({.image = std::move(image), .storedSize = *size, .damaged = reader.sawDamage()}, options);
}

qint64 jpegDecodingMemory(const QByteArray& file, const DecodeOptions& options)
{
    libjpeg::Reader reader(file, options.strict);
    const std::optional<QSize> size = reader.readHeader();
    if (!size || exceeds(*size, options))
        return 0;
    const QSize wanted = wantedSize(*size, options);
    // A reduction to the wanted size is a second picture.
    const qint64 reduced = wanted == *size ? 0 : qint64{wanted.width()} * wanted.height() * qint64{sizeof(QRgb)};
    return reader.memoryFor(wanted) + reduced;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    return libjpeg::write(onWhite(image), quality);
}

} // namespace zepta

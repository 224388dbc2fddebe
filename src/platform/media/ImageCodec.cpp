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

DecodedImage tooLarge(const QString& error)
{
    return {.error = error, .tooLarge = true};
}

DecodedImage tooLarge(QSize size)
{
    return tooLarge(QString("The picture is too large (%1 x %2)").arg(size.width()).arg(size.height()));
}

DecodedImage needsTooMuchMemory()
{
    return tooLarge("The picture needs more memory than it may take");
}

qint64 pixelsOf(QSize size)
{
    return qint64{size.width()} * size.height();
}

bool exceeds(QSize size, const DecodeOptions& options)
{
    return pixelsOf(size) > options.maxPixels;
}

bool exceedsMemory(qint64 bytes, const DecodeOptions& options)
{
    return options.maxMemory > 0 && bytes > options.maxMemory;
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

/// Reads the header of a picture in one of the formats that Qt decodes for us.
class QtReader {
public:
    explicit QtReader(const QByteArray& file) : _format(acceptedFormat(file))
    {
        static std::once_flag limitRaised;
        std::call_once(limitRaised, QImageReader::setAllocationLimit, ALLOCATION_LIMIT_MB);
        _buffer.setData(file);
        _reader.setDevice(&_buffer);
        _reader.setFormat(_format);
        _reader.setAutoDetectImageFormat(false);
        _reader.setAutoTransform(false);
    }

    bool isPicture() const { return !_format.isEmpty(); }
    QImageReader& reader() { return _reader; }

    /// The picture as the reader delivers it, and again at four bytes a pixel when it delivers fewer, since it is
    /// brought to that form beside itself; an eighth more for the reader's own; and the reduction.
    qint64 memoryFor(QSize stored, const DecodeOptions& options)
    {
        constexpr int widest = 64; // Qt does not always know the form before it reads, and none takes more
        const int delivered = QImage::toPixelFormat(_reader.imageFormat()).bitsPerPixel();
        const int bits = delivered > 0 ? delivered : widest;
        const qint64 pixels = pixelsOf(stored);
        const qint64 read = pixels * bits / 8 + (bits < 32 ? pixels * 4 : 0);
        const QSize wanted = wantedSize(stored, options);
        return read + read / 8 + (wanted == stored ? 0 : pixelsOf(wanted) * 4);
    }

private:
    QByteArray _format;
    QBuffer _buffer;
    QImageReader _reader;
};

DecodedImage decodeWithQt(const QByteArray& file, const DecodeOptions& options)
{
    QtReader qt(file);
    if (!qt.isPicture())
        return failure("Not a picture file");
    QImageReader& reader = qt.reader();
    const QSize size = reader.size();
    if (size.isEmpty())
        return failure("The picture's header is damaged");
    if (exceeds(size, options))
        return tooLarge(size);
    if (exceedsMemory(qt.memoryFor(size, options), options))
        return needsTooMuchMemory();

    // Read whole, and reduced as one picture afterwards: Qt's own reduced read weighs colours without their alpha and
    // samples some kinds of file point by point.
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

    QImage image = reader.readPixels(wantedSize(*size, options), options.maxMemory);
    if (image.isNull())
        return reader.neededTooMuchMemory() ? tooLarge(reader.error()) : failure(reader.error());
    return normalised({.image = std::move(image), .storedSize = *size, .damaged = reader.sawDamage()}, options);
}

qint64 decodingMemory(const QByteArray& file, const DecodeOptions& options)
{
    if (isJpeg(file))
        return jpegDecodingMemory(file, options);
    QtReader qt(file);
    const QSize size = qt.isPicture() ? qt.reader().size() : QSize();
    return size.isEmpty() || exceeds(size, options) ? 0 : qt.memoryFor(size, options);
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

/*
 * Turns a JPEG's bytes into a damaged picture. A source arrives directly or from a file, its
 * header is measured, and a copy has bytes of its scan data set to zero and is then decoded into a
 * child bitmap. The setters share one path: they store their value and call `redraw`, which
 * damages a fresh copy at once and leaves the decoding to the scheduler.
 */
#include "effects/Glitchmap.h"

#include "events/ApplicationEvent.h"
#include "platform/media/ImageCodec.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <stdexcept>

namespace zepta {
namespace {

constexpr char NULL_BYTE = 0;
constexpr QLatin1StringView FILE_FILTER{"*.jpg;*.jpeg;"};

/// The offset of the first byte after the start-of-scan header.
qsizetype findScanData(const QByteArray& jpeg)
{
    // Taken when the marker is missing or its length field would run past the end of the data.
    constexpr qsizetype usualHeaderSize = 417;
    const qsizetype marker = jpeg.indexOf("\xFF\xDA");
    const qsizetype length = marker + 2;
    if (marker < 0 || length + 2 > jpeg.size())
        return usualHeaderSize;
    // The two length bytes count themselves, so the sum lands just past the header. With the
    // marker at 600 the field is at 602, and a value of 12 gives 614.
    return length + qFromBigEndian<quint16>(jpeg.constData() + length);
}

} // namespace

Glitchmap::Glitchmap(Scheduler& scheduler, const QString& path) : _scheduler(scheduler)
{
    if (!path.isEmpty())
        loadImage(path);
}

void Glitchmap::loadImage(const QString& path, bool ignoreType)
{
    // "a.JPG?x=1" gives "jpg".
    const QString extension = path.section('.', -1).section('?', 0, 0).toLower();
    if (!ignoreType && !FILE_FILTER.contains(extension))
        throw std::invalid_argument(std::string("Glitchmap only accepts these image types: ") + FILE_FILTER.data());
    // The delay lets a caller who passed the path to the constructor attach listeners before the
    // first event.
    _loading = _scheduler.after(0s, [this, path] { read(path); });
}

void Glitchmap::read(const QString& path)
{
    // A listener may drop the last outside reference to this object while an event is being sent.
    const auto keepAlive = weak_from_this().lock();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dispatch(IO_ERROR, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    dispatch(PROGRESS, bytes.size());
    setSource(bytes);
    dispatch(COMPLETE);
}

void Glitchmap::setSource(QByteArray jpeg)
{
    _bytesSource = std::move(jpeg);
    _headerSize = findScanData(_bytesSource);
    redraw();
}

void Glitchmap::setGlitchiness(double glitchiness)
{
    // Keeps the count of passes in `damage` between 0 and `_maxIterations`.
    _glitchiness = std::clamp(glitchiness, 0.0, 1.0);
    redraw();
}

void Glitchmap::setMaxIterations(int maxIterations)
{
    _maxIterations = maxIterations;
    redraw();
}

void Glitchmap::setSeed(double seed)
{
    _seed = seed;
    redraw();
}

void Glitchmap::redraw()
{
    if (_bytesSource.isNull())
        return;
    // Each run starts from the untouched source, so damage never adds up and a lower glitchiness
    // brings bytes back.
    _bytesGlitch = _bytesSource;
    damage();
    _decoding = _scheduler.after(0s, [this] { decode(); });
}

void Glitchmap::damage()
{
    // The Park-Miller generator, run on reals so that a fractional seed gives a sequence of its own.
    constexpr double multiplier = 16807;
    constexpr double modulus = 2147483647;
    constexpr double reciprocal = 4.656612875245797e-10;
    constexpr qsizetype endMarkerSize = 2;

    const auto range = static_cast<double>(_bytesGlitch.size() - _headerSize - endMarkerSize);
    double state = _seed;
    // A glitchiness of 0.5 with 512 iterations makes 256 passes. Two may hit the same byte, so
    // fewer bytes can change.
    for (int left = static_cast<int>(_glitchiness * _maxIterations); left > 0; --left) {
        // For whole seeds the product stays below 2^53, so the arithmetic is exact. Seed 1 gives
        // 16807, then 282475249; with a range of 9998 these hit offsets 0 and 1315.
        state = std::fmod(state * multiplier, modulus);
        const double offset = range * state * reciprocal;
        // A negative seed keeps its sign through `fmod`, and data shorter than its header makes
        // the range negative. Both are skipped here instead of writing outside the array.
        if (offset >= 0 && offset < range)
            _bytesGlitch[_headerSize + static_cast<qsizetype>(offset)] = NULL_BYTE;
    }
}

void Glitchmap::decode()
{
    const auto keepAlive = weak_from_this().lock();
    const DecodedImage decoded = decodeJpeg(_bytesGlitch);
    if (!decoded) {
        // The last good picture stays on show, and neither event below is sent.
        qWarning("Error loading bytes");
        return;
    }
    if (!_output)
        _output = add<Bitmap>();
    _output->setImage(decoded.image);
    dispatch(CHANGE);
    dispatch(ApplicationEvent::EFFECTS_APPLIED, nullptr);
}

} // namespace zepta

#include "platform/scene/Picture.h"

#include <cmath>

namespace zepta {

namespace {

/// Down to half size, mixing neighbours is filter enough. Below that there is a copy for every half octave, which
/// is close to any rendering and still lets a picture shrink smoothly without a new copy on every frame.
int reducedExtent(int extent, double scale)
{
    if (!(scale < 0.5))
        return extent;
    const double step = std::exp2(std::ceil(2 * std::log2(scale)) / 2);
    return std::max(1, static_cast<int>(std::ceil(extent * step)));
}

} // namespace

Picture::Picture(QImage image)
{
    const auto format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    _image = std::move(image).convertToFormat(format);
}

const QImage& Picture::reducedFor(double scaleX, double scaleY) const
{
    const QSize size(reducedExtent(_image.width(), scaleX), reducedExtent(_image.height(), scaleY));
    if (size == _image.size())
        return _image;
    QImage& reduced = _reduced[{size.width(), size.height()}];
    if (reduced.isNull())
        reduced = _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return reduced.isNull() ? _image : reduced; // Without memory for a copy, a picture that sparkles will do.
}

} // namespace zepta

#pragma once

#include <QImage>
#include <map>

namespace zepta {

/// The pixels that bitmaps share, with the reduced copies that keep a small rendering of them from sparkling.
class Picture {
public:
    explicit Picture(QImage image);

    /// `Format_RGB32` when opaque by format, else `Format_ARGB32_Premultiplied`.
    const QImage& image() const { return _image; }
    /// The smallest copy that still has a pixel for each pixel of a rendering at these scales.
    const QImage& reducedFor(double scaleX, double scaleY) const;

private:
    QImage _image;
    mutable std::map<std::pair<int, int>, QImage> _reduced;
};

} // namespace zepta

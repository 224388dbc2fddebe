#pragma once

#include "effects/TessorImage.h"
#include "platform/time/Random.h"

#include <QColor>
#include <gtest/gtest.h>

namespace zepta::test {

/// The colour of the coded photo at a point given in fractions of its size: red tells the column and green the row.
inline QRgb codeAt(QPointF point)
{
    return qRgb(qRound(255 * point.x()), qRound(255 * point.y()), 128);
}

/// A photo in which every point has its own colour, so that a result shows which point landed where.
inline QImage codedPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = codeAt({(x + 0.5) / size.width(), (y + 0.5) / size.height()});
    }
    return photo;
}

inline QImage plainPhoto(QSize size, const QColor& color)
{
    QImage photo(size, QImage::Format_ARGB32);
    photo.fill(color);
    return photo;
}

/// The largest difference in any one channel.
inline int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// One effect applied to one photo, with all that its holder reported.
struct Rendering {
    Rendering(const QString& className, const QImage& photo, const std::optional<EffectColorVO>& colors = {},
              std::uint64_t seed = 1)
        : random(seed), holder(Bitmap(photo), {}, findEffect(className), {random, scheduler})
    {
        holder.on(ApplicationEvent::EFFECTS_APPLIED, [this](const EffectColorVO* used) { reports.push_back(*used); });
        holder.manipulate(0, colors);
        completedAtOnce = !reports.empty();
        scheduler.advance(1s);
    }

    const QImage& image() const { return holder.imageBitmapData(); }
    /// The pixel at a point given in fractions of the size.
    QRgb at(QPointF point) const
    {
        return image().pixel(int(point.x() * image().width()), int(point.y() * image().height()));
    }

    Random random;
    Scheduler scheduler;
    TessorImage holder;
    std::vector<EffectColorVO> reports;
    bool completedAtOnce = false;
};

inline constexpr QSize portrait{600, 800};
inline constexpr QSize square{600, 600};

inline QRgb adjusted(QRgb color, const ColorSetting& setting)
{
    const auto channel = [&](int index) {
        const auto [r, g, b, offset] = ColorMatrix::from(setting).rows[index];
        return qRound(std::clamp(r * qRed(color) + g * qGreen(color) + b * qBlue(color) + offset, 0.0, 255.0));
    };
    return qRgb(channel(0), channel(1), channel(2));
}

inline void expectColor(const char* className, const Rendering& rendering, QPointF at, QRgb expected)
{
    constexpr int tolerance = 3;
    EXPECT_LE(distance(rendering.at(at), expected), tolerance)
        << className << " at " << at.x() << ", " << at.y() << std::hex << " shows " << rendering.at(at) << ", not "
        << expected;
}

/// Says that the canvas point `at` shows the photo point `from`, both in fractions of the size, adjusted by `setting`
/// and then moved towards the colour `veil` by the share `amount`.
struct Probe {
    QPointF at;
    QPointF from;
    ColorSetting setting = {};
    double amount = 0;
    QRgb veil = 0x000000;

    QRgb expected() const
    {
        const QRgb color = adjusted(codeAt(from), setting);
        const auto channel = [&](int (*of)(QRgb)) { return qRound(std::lerp(of(color), of(veil), amount)); };
        return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
    }
};

inline void expectProbes(const char* className, QSize size, const std::vector<Probe>& probes,
                         const std::optional<EffectColorVO>& colors = {})
{
    const Rendering rendering(className, codedPhoto(size), colors);
    for (const Probe& probe : probes)
        expectColor(className, rendering, probe.at, probe.expected());
}

} // namespace zepta::test

/*
 * Loads the embedded fonts and measures and outlines text in them. Measuring and outlining happen
 * at `referenceSize`, and `scale` then brings the results to the size asked for, so a text's width
 * grows in exact proportion to its size.
 */
#include "platform/scene/Face.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <stdexcept>

namespace zepta {

namespace {

constexpr int referenceSize = 256;

struct FaceFile {
    const char* name;
    const char* style;
    double fit;     ///< brings the face's letters to the size that the layouts expect
    double leading; ///< the line height, as a share of the size
};

// The value of a `Face` is the index here, so the entries must follow the order of the
// enumerators.
constexpr std::array faceFiles{
    FaceFile{"URWGothic-BookOblique.otf", "Book Oblique", 0.95, 1.3},
    FaceFile{"LeagueSpartan-Regular.otf", "Regular", 1, 1.25},
    FaceFile{"LeagueSpartan-Medium.otf", "Medium", 1, 1.25},
    FaceFile{"LeagueSpartan-Bold.otf", "Bold", 1.05, 1.25},
    FaceFile{"BebasNeue-Bold.otf", "Bold", 0.7, 0.85},
    FaceFile{"forkawesome-webfont.ttf", "Regular", 1, 1},
};

QFont embeddedFont(Face face)
{
    static std::array<QString, faceFiles.size()> families;
    const auto index = static_cast<std::size_t>(face);
    const FaceFile& file = faceFiles.at(index);
    QString& family = families.at(index);
    // An empty name means not loaded yet, so each file is registered once. A failed load gives no
    // families, hence the second check.
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(QString(":/fonts/") + file.name);
        family = QFontDatabase::applicationFontFamilies(id).value(0);
        if (family.isEmpty())
            throw std::logic_error(std::string("no embedded font ") + file.name);
    }

    QFont font(family);
    font.setStyleName(file.style);
    font.setPixelSize(referenceSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

ScaledFace::ScaledFace(Face face, double size) : font(embeddedFont(face))
{
    const FaceFile& file = faceFiles.at(static_cast<std::size_t>(face));
    const QFontMetricsF metrics(font);
    // For icons, the whole span from ascent to descent is centred instead of the capitals.
    const double capHeight = face == Face::icons ? metrics.ascent() - metrics.descent() : metrics.capHeight();
    scale = size * file.fit / referenceSize;
    // `fit` is left out: it resizes the letters but not the line.
    lineHeight = std::round(size * file.leading);
    // In a line of 25 with capitals 15 high the baseline is at 20, leaving 5 above and 5 below
    // them.
    baseline = std::round((lineHeight + capHeight * scale) / 2);
}

double ScaledFace::advance(const QString& text) const
{
    return QFontMetricsF(font).horizontalAdvance(text) * scale;
}

QPainterPath ScaledFace::outline(const QString& text) const
{
    QPainterPath path;
    // Overlapping contours of a glyph stay filled instead of cancelling out.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    return QTransform(scale, 0, 0, scale, 0, baseline).map(path);
}

} // namespace zepta

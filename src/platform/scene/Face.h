#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRgb>

namespace zepta {

/// The embedded type faces. `icons` is the icon font, whose glyphs are set as private-use characters.
enum class Face { futuraItalic, futuraLight, futuraBook, futuraBold, briko, icons };

enum class TextAlign { left, center, right };

struct TextFormat {
    Face face = Face::futuraBook;
    double size = 12;
    QRgb color = 0x000000;
    TextAlign align = TextAlign::left;
};

/// A face at one size, with the measures of a line set in it.
struct ScaledFace {
    ScaledFace(Face face, double size);

    /// How far the pen moves over `text`.
    double advance(const QString& text) const;
    /// The outlines of one line whose top left corner is the origin.
    QPainterPath outline(const QString& text) const;

    QFont font;   ///< at a large fixed size, so that nothing is hinted or rounded
    double scale; ///< from `font` to the size asked for
    double lineHeight;
    double baseline; ///< from the top of the line; capitals stand in the middle of it
};

} // namespace zepta

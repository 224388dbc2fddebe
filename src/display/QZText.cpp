/*
 * Wraps a single text field; the constructor sets no wrap width, but setText fixes it before the
 * new text goes in.
 */
#include "display/QZText.h"

namespace zepta {

QZText::QZText(const QString& text, double size, QRgb color, TextAlign align, Face style)
    : _field(add<Text>(text, TextFormat{style, size, color, align}))
{
}

void QZText::setText(const QString& text)
{
    constexpr double wrapWidth = 800;
    _field->setWrapWidth(wrapWidth);
    _field->setText(text);
}

} // namespace zepta

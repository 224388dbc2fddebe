#pragma once

#include "display/TextStyle.h"
#include "platform/scene/Container.h"
#include "platform/scene/Text.h"

namespace zepta {

/// A word-wrapped block of fixed width, as high as its text.
class QZTextMultiline : public Container {
public:
    QZTextMultiline(const QString& text, double size, QRgb color, double width, TextAlign align = TextAlign::center,
                    Face style = TextStyle::italic)
        : _field(add<Text>(text, TextFormat{style, size, color, align}, width))
    {
    }

    const QString& text() const { return _field->text(); }
    void setText(const QString& text) { _field->setText(text); }

private:
    Ref<Text> _field;
};

} // namespace zepta

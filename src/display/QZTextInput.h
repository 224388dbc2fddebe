#pragma once

#include "display/TextStyle.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Stage.h"

namespace zepta {

/// An editable line of fixed size. It passes on its field's `Stage::FOCUS_IN` and `Stage::FOCUS_OUT`.
class QZTextInput : public Container {
public:
    QZTextInput(double size, QRgb color, double width, double height, TextAlign align = TextAlign::center,
                Face style = TextStyle::italic)
        : _field(add<InputField>(TextFormat{style, size, color, align}, QSizeF(width, height)))
    {
        _field->relay(Stage::FOCUS_IN, *this);
        _field->relay(Stage::FOCUS_OUT, *this);
    }

    InputField& text() const { return *_field; }

private:
    Ref<InputField> _field;
};

} // namespace zepta

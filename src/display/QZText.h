#pragma once

#include "display/TextStyle.h"
#include "platform/scene/Container.h"
#include "platform/scene/Text.h"

namespace zepta {

/// A label, as wide as its text.
class QZText : public Container {
public:
    QZText(const QString& text, double size, QRgb color, TextAlign align = TextAlign::center,
           Face style = TextStyle::italic);

    const QString& text() const { return _field->text(); }
    /// From now on the label is 800 units wide, with its text aligned inside.
    void setText(const QString& text);

private:
    Ref<Text> _field;
};

} // namespace zepta

#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Face.h"

namespace zepta {

/// An editable line of text of fixed size. A press gives it the stage's focus.
class InputField : public Container {
public:
    InputField(const TextFormat& format, QSizeF size) : _format(format), _size(size) {}

    const QString& text() const { return _text; }
    void setText(QString text) { _text = std::move(text); }

    QRectF localBounds() const override { return {{}, _size}; }

private:
    bool covers(QPointF point) const override { return localBounds().contains(point); }

    TextFormat _format;
    QSizeF _size;
    QString _text;
};

} // namespace zepta

#pragma once

#include "platform/scene/Face.h"
#include "platform/scene/Node.h"

namespace zepta {

/// Plain text, never markup, with its top left corner at the origin. A line feed starts a new line.
class Text : public Node {
public:
    /// Between the text and each edge of the node.
    static constexpr double padding = 2;

    /// With a width the text wraps within it; without one the node is as wide as its longest line.
    Text(QString text, const TextFormat& format, std::optional<double> wrapWidth = {});

    const QString& text() const { return _text; }
    void setText(QString text);
    void setWrapWidth(std::optional<double> width);
    int lineCount() const { return _lineCount; }

    QRectF localBounds() const override { return {{}, _size}; }
    void draw(Canvas& canvas) const override;

private:
    bool covers(QPointF point) const override { return localBounds().contains(point); }
    void layOut();

    QString _text;
    TextFormat _format;
    std::optional<double> _wrapWidth;
    QPainterPath _outline;
    QSizeF _size;
    int _lineCount = 0;
};

} // namespace zepta

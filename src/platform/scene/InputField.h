#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Face.h"

namespace zepta {

/// An editable line of text of fixed size, which scrolls to keep its cursor in view. A press gives it the stage's
/// focus and places the cursor; a drag selects.
class InputField : public Container {
public:
    /// One character as the reader sees it, or all the way.
    enum class Step { back, forward, toStart, toEnd };

    /// The user has pressed Return.
    static constexpr EventType<> ENTER{"enter"};

    static constexpr qsizetype maxLength = 1000;

    InputField(const TextFormat& format, QSizeF size);

    const QString& text() const { return _text; }
    /// Puts the cursor at the end.
    void setText(const QString& text);

    /// Replaces the selection, or inserts at the cursor. Line breaks and other control characters are left out.
    void insert(QString text);
    /// Erases the selection or, without one, the step from the cursor.
    void erase(Step step);
    void moveCursor(Step step);
    void extendSelection(Step step) { select(_anchor, positionAfter(step)); }
    void selectAll() { select(0, _text.size()); }
    QString selectedText() const { return _text.sliced(selectionStart(), selectionEnd() - selectionStart()); }

    QRectF localBounds() const override { return {{}, _size}; }

private:
    bool covers(QPointF point) const override { return localBounds().contains(point); }

    qsizetype selectionStart() const { return std::min(_anchor, _cursor); }
    qsizetype selectionEnd() const { return std::max(_anchor, _cursor); }
    qsizetype positionAfter(Step step) const;
    qsizetype positionAt(QPointF onStage) const;
    double offsetOf(qsizetype position) const { return _face.advance(_text.first(position)); }

    void onPress(QPointF position);
    void select(qsizetype anchor, qsizetype cursor);
    void redraw(bool focused);
    void drawCursor();
    double lineX() const;
    bool hasFocus() const;

    TextFormat _format;
    ScaledFace _face;
    QSizeF _size;
    QString _text;
    qsizetype _cursor = 0;
    qsizetype _anchor = 0; ///< the end of the selection that stays put
    Ref<Container> _line;
    Handle _blinking;
    Handles _dragging;
};

} // namespace zepta

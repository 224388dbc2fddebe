/*
 * Edits one line of text and draws it with its cursor or selection. `_anchor` and `_cursor` are
 * positions in `_text`, equal when nothing is selected, and the cursor may lie on either side of
 * the anchor. Edits pass through `insert`, and each change of text or selection ends in `select`,
 * which has `redraw` build the line anew. Presses and drags become positions in `positionAt`.
 */
#include "platform/scene/InputField.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <QTextBoundaryFinder>

namespace zepta {

namespace {

// The time between two toggles, so the cursor takes a second to go and come back.
constexpr Seconds blinkPeriod = 0.5s;
constexpr double cursorWidth = 2;
constexpr double selectionAlpha = 0.25;

bool breaksTheLine(QChar character)
{
    return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

} // namespace

InputField::InputField(const TextFormat& format, QSizeF size)
    : _format(format), _face(format.face, format.size), _size(size)
{
    // The line moves as it scrolls, so it is the window around it that is masked.
    const auto window = add<Container>();
    window->setMask(Shape::rectangle({{}, size}, format.color));
    _line = window->add<Container>();
    setChildrenTouchable(false);

    on(TouchEvent::PRESS, [this](const TouchEvent& touch) { onPress(touch.position); });
    on(Stage::FOCUS_IN, [this] { redraw(true); });
    on(Stage::FOCUS_OUT, [this] { redraw(false); });
}

void InputField::setText(const QString& text)
{
    selectAll();
    insert(text);
}

void InputField::insert(QString text)
{
    const qsizetype start = selectionStart();
    _text.remove(start, selectionEnd() - start);
    // The selection is already gone and line breaks are dropped before the cut, so neither uses up
    // room. Pasting "ab", a line break and "cd" inserts "abcd"; tabs are control characters and go
    // too.
    text.removeIf(breaksTheLine).truncate(maxLength - _text.size());
    _text.insert(start, text);
    select(start + text.size(), start + text.size());
}

void InputField::erase(Step step)
{
    // Without a selection, one is stretched from the cursor over the step, and inserting nothing
    // removes it. Going back from the start stretches nothing, so nothing is erased.
    if (_anchor == _cursor)
        _cursor = positionAfter(step);
    insert({});
}

void InputField::moveCursor(Step step)
{
    qsizetype position = positionAfter(step);
    // A selection collapses to one of its ends: with 1 to 3 selected, back goes to 1 and forward
    // to 3.
    if (_anchor != _cursor && step == Step::back)
        position = selectionStart();
    else if (_anchor != _cursor && step == Step::forward)
        position = selectionEnd();
    select(position, position);
}

qsizetype InputField::positionAfter(Step step) const
{
    if (step == Step::toStart)
        return 0;
    if (step == Step::toEnd)
        return _text.size();

    // Steps go by whole graphemes, so a letter is not parted from its combining accent. At either
    // end the finder returns -1 and the cursor stays.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, _text);
    characters.setPosition(_cursor);
    const qsizetype position = step == Step::back ? characters.toPreviousBoundary() : characters.toNextBoundary();
    return position < 0 ? _cursor : position;
}

qsizetype InputField::positionAt(QPointF onStage) const
{
    const double x = _line->globalTransform().inverted().map(onStage).x();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, _text);
    qsizetype position = 0;
    // A character counts as passed once the press is beyond its middle: for one from 10 to 18, x =
    // 13 lands before it and x = 15 after it.
    while (characters.toNextBoundary() >= 0 && (offsetOf(position) + offsetOf(characters.position())) / 2 < x)
        position = characters.position();
    return position;
}

void InputField::onPress(QPointF position)
{
    Stage& host = *stage();
    const qsizetype pressed = positionAt(position);
    select(pressed, pressed);
    host.setFocus(this);

    // The stage hears the drag even when it leaves the field.
    _dragging +=
        host.listen(TouchEvent::MOVE, [this](const TouchEvent& touch) { select(_anchor, positionAt(touch.position)); });
    // This drops the running listener's own handle as well, which works because
    // `EventSource::send` holds the slot during the call.
    _dragging += host.listen(TouchEvent::RELEASE, [this] { _dragging.clear(); });
}

void InputField::select(qsizetype anchor, qsizetype cursor)
{
    _anchor = anchor;
    _cursor = cursor;
    redraw(hasFocus());
}

void InputField::redraw(bool focused)
{
    _blinking.cancel();
    _line->removeChildren();
    // `lineX` reads the line's present x to decide how far to scroll, so the line itself must
    // outlast each redraw; just its children are replaced.
    _line->setPosition(lineX(), Text::padding);
    _line->add<Shape>(_face.outline(_text), _format.color);
    if (!focused)
        return;
    if (_anchor == _cursor) {
        drawCursor();
        return;
    }
    const QRectF selection(QPointF(offsetOf(selectionStart()), 0), QPointF(offsetOf(selectionEnd()), _face.lineHeight));
    const auto highlight = Shape::rectangle(selection, _format.color);
    highlight->setAlpha(selectionAlpha);
    _line->addChild(highlight);
}

void InputField::drawCursor()
{
    const auto cursor =
        Shape::rectangle({offsetOf(_cursor) - cursorWidth / 2, 0, cursorWidth, _face.lineHeight}, _format.color);
    _line->addChild(cursor);
    _blinking = stage()->scheduler().every(blinkPeriod, [this, cursor] {
        // A field that is hidden loses the focus without being told.
        if (hasFocus())
            cursor->setVisible(!cursor->visible());
        else
            redraw(false);
    });
}

double InputField::lineX() const
{
    const double room = _size.width() - 2 * Text::padding;
    const double spare = room - _face.advance(_text);
    if (spare >= 0) {
        const double share = _format.align == TextAlign::left ? 0 : _format.align == TextAlign::center ? 0.5 : 1;
        return Text::padding + spare * share;
    }
    // Scroll no further than it takes to show the cursor, and leave no gap at either end.
    const double cursor = offsetOf(_cursor);
    // With room for 100 and a text of 150, a cursor at 130 moves an unscrolled line to -30; going
    // back to 20 then moves it to -20. The second clamp matters after deletions: once the text is
    // 110 wide, the line may be no further left than -10.
    const double showingCursor = std::clamp(_line->x() - Text::padding, -cursor, room - cursor);
    return Text::padding + std::clamp(showingCursor, spare, 0.0);
}

bool InputField::hasFocus() const
{
    const Stage* host = stage();
    // A field that is not on a stage has no focus, so `setText` can redraw it there without
    // reaching `drawCursor`, which needs the stage's scheduler.
    return host && host->focus() == this;
}

} // namespace zepta

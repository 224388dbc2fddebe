/*
 * Turns a key press into one edit of an input field. The key is first looked up in a table of
 * cursor, selection and forward-delete shortcuts, then compared with the keys that need steps of
 * their own, and last taken as typed text. The first match wins, and the result tells the caller
 * whether the key was used up.
 */
#include "desktop/EditingKeys.h"

#include "platform/scene/InputField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace zepta {

namespace {

using Step = InputField::Step;

struct StepKey {
    QKeySequence::StandardKey key;
    void (InputField::*action)(Step);
    Step step;
};

constexpr StepKey stepKeys[] = {
    {QKeySequence::MoveToPreviousChar, &InputField::moveCursor, Step::back},
    {QKeySequence::MoveToNextChar, &InputField::moveCursor, Step::forward},
    {QKeySequence::MoveToStartOfLine, &InputField::moveCursor, Step::toStart},
    {QKeySequence::MoveToEndOfLine, &InputField::moveCursor, Step::toEnd},
    {QKeySequence::SelectPreviousChar, &InputField::extendSelection, Step::back},
    {QKeySequence::SelectNextChar, &InputField::extendSelection, Step::forward},
    {QKeySequence::SelectStartOfLine, &InputField::extendSelection, Step::toStart},
    {QKeySequence::SelectEndOfLine, &InputField::extendSelection, Step::toEnd},
    {QKeySequence::Delete, &InputField::erase, Step::forward},
};

void copySelection(const InputField& field)
{
    // An empty selection leaves the clipboard as it was, for copy and cut alike.
    if (const QString selected = field.selectedText(); !selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

bool typesText(const QKeyEvent& key)
{
    // Keys such as Escape can carry a control character as their text, which must not end up in
    // the field. The modifiers are compared as a whole, so only Ctrl alone rules out typing; Ctrl
    // together with Alt still types.
    return !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control &&
           key.modifiers() != Qt::ControlModifier;
}

} // namespace

bool applyEditingKey(InputField& field, const QKeyEvent& key)
{
    for (const auto& [standardKey, action, step] : stepKeys) {
        if (key.matches(standardKey)) {
            (field.*action)(step);
            return true;
        }
    }

    // Tested by its key code, so Backspace erases one step back whatever modifiers are held.
    if (key.key() == Qt::Key_Backspace) {
        field.erase(Step::back);
    } else if (key.matches(QKeySequence::InsertParagraphSeparator)) {
        // A held Enter key dispatches only once; its repeats still count as used.
        if (!key.isAutoRepeat())
            field.dispatch(InputField::ENTER);
    } else if (key.matches(QKeySequence::SelectAll)) {
        field.selectAll();
    } else if (key.matches(QKeySequence::Copy)) {
        copySelection(field);
    } else if (key.matches(QKeySequence::Cut)) {
        copySelection(field);
        field.insert({});
    } else if (key.matches(QKeySequence::Paste)) {
        field.insert(QGuiApplication::clipboard()->text());
    } else if (typesText(key)) {
        field.insert(key.text());
    } else {
        return false;
    }
    return true;
}

} // namespace zepta

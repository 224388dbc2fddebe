#pragma once

class QKeyEvent;

namespace zepta {

class InputField;

/// Does to a field what the key does to any line of text on this desktop: types, moves, selects, erases, cuts,
/// copies or pastes. False for a key that means nothing to a text.
bool applyEditingKey(InputField& field, const QKeyEvent& key);

} // namespace zepta

/// JSON from a server that is loose about types: a count may come as 57 or as "57", and anything may be missing.
///
/// Index a *const* QJsonValue to go deeper, `reply["und"][0]["value"]`: a step that does not fit gives "undefined".
#pragma once

#include <QJsonValue>

#include <optional>

namespace zepta::json {

/// Any JSON value, a bare number or null too; none when the bytes are no JSON.
std::optional<QJsonValue> parse(const QByteArray& bytes);

/// Compact JSON for any value.
QByteArray write(const QJsonValue& value);

/// False for a value that is missing, null, false, 0 or the empty text.
bool isSet(const QJsonValue& value);

/// A text as it is, a number or Boolean written out; anything else is the empty text.
QString text(const QJsonValue& value);

/// A number as it is, a text by `toNumber`, a Boolean as 0 or 1; anything else is NaN.
double number(const QJsonValue& value);

} // namespace zepta::json

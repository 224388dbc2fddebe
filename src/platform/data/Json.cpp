/*
 * Reads and writes single JSON values, and converts loosely typed ones to texts, numbers or a yes
 * or no.
 */
#include "platform/data/Json.h"

#include "platform/data/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zepta::json {

// Qt reads and writes only lists and objects as documents, so a value travels as the one element of a list.

std::optional<QJsonValue> parse(const QByteArray& bytes)
{
    constexpr QByteArrayView BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const QByteArray value = bytes.startsWith(BYTE_ORDER_MARK) ? bytes.sliced(BYTE_ORDER_MARK.size()) : bytes;
    const QJsonArray list = QJsonDocument::fromJson('[' + value + ']').array();
    // Empty input gives an empty list and "1,2" gives two elements; both yield none, as do bytes
    // that fail to parse.
    return list.size() == 1 ? std::optional(list.first()) : std::nullopt;
}

QByteArray write(const QJsonValue& value)
{
    QJsonArray list;
    list.append(value);
    // Cuts off the brackets of the helper list: "[57]" becomes "57".
    return QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

bool isSet(const QJsonValue& value)
{
    // Only the length counts for a text, so "0" and "false" are set. So are empty lists and
    // objects.
    if (value.isString())
        return !value.toString().isEmpty();
    return value.isArray() || value.isObject() || value.toBool() || value.toDouble() != 0;
}

QString text(const QJsonValue& value)
{
    if (value.isDouble())
        return numberText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

double number(const QJsonValue& value)
{
    if (value.isString())
        return toNumber(value.toString());
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    // The default keeps a missing value or null apart from a real 0.
    return value.toDouble(NOT_A_NUMBER);
}

} // namespace zepta::json

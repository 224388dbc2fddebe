/*
 * Reads messages from the addresses the page navigates to, and writes the script calls that go
 * back. An address is unescaped, cut at its first brace and parsed, and the keys of the object
 * decide which message it is. Whatever does not fit ends as Noise, so callers need no error path.
 */
#include "share/PageBridge.h"

#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "platform/device/Http.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zepta::bridge {

namespace {

constexpr double FIRST_BATCH_SIZE = 2;

/// Each %XX and %uXXXX becomes the one character with that code; bytes are not put together as UTF-8.
QString unescaped(const QString& text)
{
    // The (?| group lets both forms capture as group 1, so %7B and %u007B each give an opening
    // brace. A percent sign without enough hex digits stays as it is.
    static const QRegularExpression escape("%(?|u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += QChar(match.capturedView(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return result += QStringView(text).sliced(copied);
}

Message imageTap(const QJsonValue& message)
{
    // "640,480" gives 640 and 480; with fewer than two parts both sizes are NaN.
    const QStringList dimensions = json::text(message["dimensions"]).split(',');
    const bool hasSize = dimensions.size() >= 2;
    const ImageTap tap{json::text(message["url"]), json::text(message["image"]), json::text(message["nid"]),
                       hasSize ? toNumber(dimensions[0]) : NOT_A_NUMBER,
                       hasSize ? toNumber(dimensions[1]) : NOT_A_NUMBER};
    if (!isWebAddress(tap.url) || !isWebAddress(tap.image))
        return Noise{};
    return tap;
}

/// Below 0 counts as 0.
Message offset(const QJsonValue& value)
{
    // The order of the arguments matters: with a NaN first, std::max returns the NaN, which can
    // then be rejected; the other way round it would pass as 0. A value of -3 becomes 0.
    const double number = std::max(json::number(value), 0.0);
    if (value.isBool() || !isCount(number))
        return Noise{};
    return Offset{numberText(number)};
}

/// Below 0 counts as 0.
Message difference(const QJsonValue& value)
{
    const double amount = std::max(json::number(value), 0.0);
    if (value.isBool() || !isCount(amount))
        return Noise{};
    return Difference{amount};
}

/// A script literal that reads back as exactly this text.
QString quoted(const QString& text)
{
    QString literal = "'";
    for (const QChar character : text) {
        const bool isPlain = character >= ' ' && character <= '~' && character != '\'' && character != '\\';
        literal += isPlain ? QString(character) : QString::asprintf("\\u%04x", character.unicode());
    }
    return literal + "'";
}

} // namespace

Message readMessage(const QString& location)
{
    // Unescaping comes before the search, because the brace may itself be written as %7B.
    const QString text = unescaped(location);
    const qsizetype start = text.indexOf('{');
    if (start < 0)
        return Noise{};

    const QJsonValue message = json::parse(text.sliced(start).toUtf8()).value_or(QJsonValue());
    const auto has = [&message](const char* key) { return json::isSet(message[key]); };
    // The first match wins: an object with url, image and offset is a tap.
    if (has("url") && has("image"))
        return imageTap(message);
    if (has("offset"))
        return offset(message["offset"]);
    if (has("difference"))
        return difference(message["difference"]);
    if (has("error"))
        return PageError{};
    if (has("total") && json::number(message["image_loaded"]) >= FIRST_BATCH_SIZE)
        return BatchLoaded{};
    return Noise{};
}

QString notificationScript(const QString& type, const QJsonObject& params)
{
    // The parameters travel as JSON text inside a string literal, not as a script object.
    return "showNotification(" + quoted(type) + "," + quoted(QString::fromUtf8(json::write(params))) + ")";
}

} // namespace zepta::bridge

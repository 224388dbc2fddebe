#include "Parts.h"

#include <stdexcept>

namespace zepta::site {
namespace {

/// The app sends three, and each part takes memory however small it is.
constexpr qsizetype MAX_PARTS = 32;
constexpr QByteArrayView CRLF = "\r\n";

bool startsWithText(QByteArrayView text, QByteArrayView start)
{
    return text.size() >= start.size() && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

QByteArrayView trimmedStart(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    return text;
}

/// The value of the parameter `wanted` (such as "boundary" or "name") in a header's value, which is quoted or not.
std::optional<QByteArray> parameter(QByteArrayView header, QByteArrayView wanted)
{
    // The first word, such as form-data, is no parameter.
    const qsizetype first = header.indexOf(';');
    if (first < 0)
        return std::nullopt;
    for (QByteArrayView rest = header.sliced(first + 1); !rest.isEmpty();) {
        rest = trimmedStart(rest);
        const qsizetype equals = rest.indexOf('=');
        const qsizetype semicolon = rest.indexOf(';');
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            rest = semicolon < 0 ? QByteArrayView() : rest.sliced(semicolon + 1);
            continue;
        }
        const bool isWanted = rest.first(equals).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
        rest = rest.sliced(equals + 1);
        QByteArray value;
        if (rest.startsWith('"')) {
            qsizetype i = 1;
            for (; i < rest.size() && rest[i] != '"'; ++i) {
                if (rest[i] == '\\' && i + 1 < rest.size())
                    ++i;
                value.append(rest[i]);
            }
            rest = rest.sliced(std::min(i + 1, rest.size()));
            const qsizetype end = rest.indexOf(';');
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        } else {
            const qsizetype end = rest.indexOf(';');
            value = (end < 0 ? rest : rest.first(end)).trimmed().toByteArray();
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        }
        if (isWanted)
            return value;
    }
    return std::nullopt;
}

/// The name that a part's headers give it, empty without one.
QString partName(QByteArrayView headers)
{
    constexpr QByteArrayView DISPOSITION = "Content-Disposition:";
    while (!headers.isEmpty()) {
        const qsizetype end = headers.indexOf(CRLF);
        const QByteArrayView line = end < 0 ? headers : headers.first(end);
        if (startsWithText(line, DISPOSITION))
            return QString::fromUtf8(parameter(line.sliced(DISPOSITION.size()), "name").value_or(QByteArray()));
        headers = end < 0 ? QByteArrayView() : headers.sliced(end + CRLF.size());
    }
    return {};
}

/// Finds the parts of `body` between the delimiters made of `boundary`. Whatever precedes the first delimiter and
/// follows the last is ignored, as the standard has it.
std::optional<QHash<QString, QByteArray>> split(QByteArrayView body, QByteArrayView boundary)
{
    const QByteArray dashBoundary = "--" + boundary.toByteArray();
    const QByteArray delimiter = CRLF.toByteArray() + dashBoundary;
    // Where the delimiter before the next part ends. The first may open the body, without the line break before it.
    qsizetype after = dashBoundary.size();
    if (!body.startsWith(dashBoundary)) {
        const qsizetype found = body.indexOf(delimiter);
        if (found < 0)
            return std::nullopt;
        after = found + delimiter.size();
    }

    QHash<QString, QByteArray> fields;
    for (qsizetype count = 0;; ++count) {
        QByteArrayView rest = body.sliced(after);
        if (rest.startsWith("--"))
            return fields;
        // Nothing but blanks follows a delimiter up to the line's end: else it only starts like one.
        rest = trimmedStart(rest);
        if (!rest.startsWith(CRLF) || count == MAX_PARTS)
            return std::nullopt;
        rest = rest.sliced(CRLF.size());

        const qsizetype headersEnd = rest.startsWith(CRLF) ? 0 : rest.indexOf("\r\n\r\n");
        if (headersEnd < 0)
            return std::nullopt;
        const qsizetype start = body.size() - rest.size() + headersEnd + (headersEnd == 0 ? 2 : 4);
        const qsizetype end = body.indexOf(delimiter, start);
        if (end < 0)
            return std::nullopt;
        fields.insert(partName(rest.first(headersEnd)), QByteArray::fromRawData(body.data() + start, end - start));
        after = end + delimiter.size();
    }
}

} // namespace

bool isMultipartForm(QByteArrayView contentType)
{
    return startsWithText(contentType, "multipart/form-data");
}

Parts::Parts(const QString& folder) : _file(folder + "/incoming-XXXXXX")
{
    // Unless its name is asked for, the file has none on Linux, and so vanishes even when the site is killed.
    if (!_file.open())
        throw std::runtime_error("cannot keep a body in " + folder.toStdString() + ": " +
                                 _file.errorString().toStdString());
}

Parts::~Parts()
{
    if (_mapping)
        _file.unmap(_mapping);
}

bool Parts::append(const char* data, size_t size)
{
    return _file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

std::optional<QHash<QString, QByteArray>> Parts::fields(QByteArrayView contentType)
{
    if (!isMultipartForm(contentType))
        return QHash<QString, QByteArray>();
    const auto boundary = parameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty())
        return std::nullopt;

    if (!_file.flush())
        throw std::runtime_error("cannot keep a body: " + _file.errorString().toStdString());
    if (_file.size() > 0 && !_mapping)
        _mapping = _file.map(0, _file.size());
    if (_file.size() > 0 && !_mapping)
        throw std::runtime_error("cannot map a body: " + _file.errorString().toStdString());
    return split(QByteArrayView(reinterpret_cast<const char*>(_mapping), _mapping ? _file.size() : 0), *boundary);
}

} // namespace zepta::site

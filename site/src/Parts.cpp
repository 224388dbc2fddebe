#include "Parts.h"

#include "Files.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace zepta::site {
namespace {

/// The app sends three, and each part takes memory however small it is.
constexpr qsizetype MAX_PARTS = 32;
/// Far more than the few lines that clients send.
constexpr qsizetype MAX_HEADER_BYTES = 16 << 10;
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

} // namespace

bool isMultipartForm(QByteArrayView contentType)
{
    return startsWithText(contentType, "multipart/form-data");
}

Parts::Parts(const QString& folder, QByteArrayView contentType)
    : _file(folder + "/incoming-XXXXXX"), _isForm(isMultipartForm(contentType))
{
    if (const auto boundary = parameter(contentType, "boundary"); _isForm && boundary && !boundary->isEmpty())
        _delimiter = CRLF.toByteArray() + "--" + *boundary;
    // The first delimiter may open the body, without the line break before it.
    _tail = CRLF.toByteArray();
    // Unless its name is asked for, the file has none on Linux, and so vanishes even when the site is killed.
    errno = 0;
    if (!_file.open()) {
        const int error = errno;
        failWriting("keep a body in " + folder, error, _file.errorString());
    }
}

Parts::~Parts()
{
    if (_mapping)
        munmap(_mapping, static_cast<size_t>(_size));
}

bool Parts::append(const char* data, size_t size)
{
    if (!_isForm)
        return true;
    // Straight to the file, so that a disk that fills up tells so here, rather than in a later piece.
    for (size_t written = 0; written < size;) {
        const ssize_t done = ::write(_file.handle(), data + written, size - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            _writeError = done < 0 ? errno : EIO;
            return false;
        }
        written += static_cast<size_t>(done);
        _size += done;
    }
    // The delimiters are found as the body comes, so that the parts need not be searched for in all of it later.
    if (_delimiter.isEmpty())
        return true;
    const QByteArrayView piece(data, static_cast<qsizetype>(size));
    const qint64 pieceStart = _size - piece.size();
    const auto found = [this](qint64 at) {
        if (_delimiters.size() <= MAX_PARTS + 1)
            _delimiters.append(at);
    };
    // Those that begin in the tail end in this piece.
    const qsizetype tailSize = _tail.size();
    _tail += piece.first(std::min(piece.size(), _delimiter.size() - 1));
    for (qsizetype at = _tail.indexOf(_delimiter); at >= 0 && at < tailSize; at = _tail.indexOf(_delimiter, at + 1))
        found(pieceStart - tailSize + at);
    for (qsizetype at = piece.indexOf(_delimiter); at >= 0; at = piece.indexOf(_delimiter, at + 1))
        found(pieceStart + at);
    _tail = _tail.right(_delimiter.size() - 1);
    if (piece.size() >= _delimiter.size() - 1)
        _tail = piece.last(_delimiter.size() - 1).toByteArray();
    return true;
}

void Parts::checkKept() const
{
    if (_writeError != 0)
        failWriting("keep a body", _writeError);
}

std::optional<QHash<QString, QByteArray>> Parts::fields()
{
    if (!_isForm)
        return QHash<QString, QByteArray>();
    if (_delimiter.isEmpty() || _delimiters.isEmpty())
        return std::nullopt;

    if (_size > 0 && !_mapping) {
        void* mapping = mmap(nullptr, static_cast<size_t>(_size), PROT_READ, MAP_SHARED, _file.handle(), 0);
        if (mapping == MAP_FAILED)
            throw std::runtime_error("cannot map a body: " + std::generic_category().message(errno));
        _mapping = static_cast<uchar*>(mapping);
    }
    const QByteArrayView body(reinterpret_cast<const char*>(_mapping), _mapping ? _size : 0);

    // Whatever precedes the first delimiter and follows the last is ignored, as the standard has it.
    QHash<QString, QByteArray> fields;
    for (qsizetype i = 0; i < _delimiters.size(); ++i) {
        QByteArrayView rest = body.sliced(_delimiters[i] + _delimiter.size());
        if (rest.startsWith("--"))
            return fields;
        // Nothing but blanks follows a delimiter up to the line's end: else it only starts like one.
        rest = trimmedStart(rest);
        if (!rest.startsWith(CRLF) || i + 1 == _delimiters.size() || i == MAX_PARTS)
            return std::nullopt;
        rest = rest.sliced(CRLF.size());

        const qint64 start = body.size() - rest.size();
        const QByteArrayView part = rest.first(std::max<qint64>(_delimiters[i + 1] - start, 0));
        const qsizetype headersEnd =
            part.startsWith(CRLF) ? 0 : part.first(std::min(part.size(), MAX_HEADER_BYTES)).indexOf("\r\n\r\n");
        if (headersEnd < 0)
            return std::nullopt;
        const QByteArrayView content = part.sliced(headersEnd + (headersEnd == 0 ? 2 : 4));
        fields.insert(partName(part.first(headersEnd)), QByteArray::fromRawData(content.data(), content.size()));
    }
    return std::nullopt;
}

} // namespace zepta::site

#include "Parts.h"

#include <stdexcept>

namespace zepta::site {
namespace {

/// The app sends three.
constexpr qsizetype MAX_PARTS = 32;

} // namespace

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

bool Parts::begin(const QString& name)
{
    if (_parts.size() == MAX_PARTS)
        return false;
    _parts.append({name, _file.pos()});
    return true;
}

bool Parts::append(const char* data, size_t size)
{
    return !_parts.isEmpty() && _file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

QHash<QString, QByteArray> Parts::fields()
{
    if (!_file.flush())
        throw std::runtime_error("cannot keep a body: " + _file.errorString().toStdString());
    if (_file.size() > 0 && !_mapping)
        _mapping = _file.map(0, _file.size());
    if (_file.size() > 0 && !_mapping)
        throw std::runtime_error("cannot map a body: " + _file.errorString().toStdString());

    QHash<QString, QByteArray> fields;
    for (qsizetype i = 0; i < _parts.size(); ++i) {
        const qint64 end = i + 1 < _parts.size() ? _parts[i + 1].offset : _file.size();
        const auto* start = reinterpret_cast<const char*>(_mapping) + _parts[i].offset;
        fields.insert(_parts[i].name, QByteArray::fromRawData(start, end - _parts[i].offset));
    }
    return fields;
}

} // namespace zepta::site

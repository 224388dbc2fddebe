/*
 * Holds the pictures in a list in order of insertion, with a running total of their bytes beside
 * it. Lookups walk the list and leave its order alone, so reading a picture does not make it stay
 * longer.
 */
#include "vo/PictureCache.h"

#include <algorithm>

namespace zepta {

bool PictureCache::insert(const QString& address, const QImage& picture, QSize storedSize)
{
    // The old entry goes even if the new picture is then refused.
    if (const auto old = find(address); old != _entries.end())
        erase(old);
    const qint64 size = picture.sizeInBytes();
    if (picture.isNull() || size > _bound)
        return false;
    // With a bound of 100, entries of 60 and 30 and a new 50, only the 60 goes.
    while (_bytes + size > _bound)
        erase(_entries.begin());
    _entries.push_back({address, picture, storedSize.isEmpty() ? picture.size() : storedSize});
    _bytes += size;
    return true;
}

QImage PictureCache::value(const QString& address) const
{
    const auto entry = find(address);
    return entry == _entries.end() ? QImage() : entry->picture;
}

QSize PictureCache::storedSize(const QString& address) const
{
    const auto entry = find(address);
    return entry == _entries.end() ? QSize() : entry->storedSize;
}

QStringList PictureCache::keys() const
{
    QStringList addresses;
    for (const Entry& entry : _entries)
        addresses.push_back(entry.address);
    return addresses;
}

std::list<PictureCache::Entry>::const_iterator PictureCache::find(const QString& address) const
{
    return std::ranges::find(_entries, address, &Entry::address);
}

void PictureCache::erase(std::list<Entry>::const_iterator entry)
{
    _bytes -= entry->picture.sizeInBytes();
    _entries.erase(entry);
}

} // namespace zepta

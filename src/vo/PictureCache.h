/// The downloaded pictures by address, within a bound in bytes.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <list>

namespace zepta {

/// When a new picture would pass the bound, the oldest go first. A picture larger than the bound on its own is not
/// kept.
class PictureCache {
public:
    static constexpr qint64 DEFAULT_BOUND = qint64{256} << 20;

    explicit PictureCache(qint64 boundBytes = DEFAULT_BOUND) : _bound(boundBytes) {}

    /// `storedSize` is the size in the file, when the picture was decoded smaller; by default its own. False when the
    /// picture is null or too large to keep.
    bool insert(const QString& address, const QImage& picture, QSize storedSize = {});

    /// A null picture for one that was never loaded, failed or was let go.
    QImage value(const QString& address) const;
    /// The size that the site's figures for the picture refer to; empty like `value`.
    QSize storedSize(const QString& address) const;
    bool contains(const QString& address) const { return find(address) != _entries.end(); }

    /// Oldest first.
    QStringList keys() const;
    qint64 bytes() const { return _bytes; }

private:
    struct Entry {
        QString address;
        QImage picture;
        QSize storedSize;
    };

    std::list<Entry>::const_iterator find(const QString& address) const;
    void erase(std::list<Entry>::const_iterator entry);

    qint64 _bound;
    qint64 _bytes = 0;
    std::list<Entry> _entries;
};

} // namespace zepta

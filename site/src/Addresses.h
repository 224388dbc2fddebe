/// The addresses under which the outside world reaches the site's pages and pictures.
#pragma once

#include <QString>

#include <utility>

namespace zepta::site {

enum class PictureSize { full, mid, small };

inline QString pictureFileName(const QString& name, PictureSize size)
{
    constexpr const char* SUFFIXES[] = {"-full.jpg", "-mid.jpg", "-small.jpg"};
    return name + SUFFIXES[static_cast<int>(size)];
}

class Addresses {
public:
    /// `base` has no trailing slash.
    explicit Addresses(QString base) : _base(std::move(base)) {}

    /// Completes a path on this site; any other address stays as it is.
    QString absolute(const QString& address) const { return address.startsWith('/') ? _base + address : address; }

    QString page(const QString& key) const { return absolute("/gallery/" + key); }

    QString picture(const QString& name, PictureSize size) const
    {
        return absolute("/pictures/" + pictureFileName(name, size));
    }

private:
    QString _base;
};

} // namespace zepta::site

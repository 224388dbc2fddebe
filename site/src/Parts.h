/// The parts of a multipart body, which is kept whole in a temporary file rather than in memory, and read through a
/// mapping: whatever its form, no byte of it stays in memory beyond a small buffer.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QTemporaryFile>

#include <optional>

namespace zepta::site {

class Parts {
public:
    /// Throws when no file can be made in `folder`.
    explicit Parts(const QString& folder);
    ~Parts();
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    /// Keeps the next piece of the body.
    bool append(const char* data, size_t size);

    /// The parts by name, as the body's `contentType` with its boundary tells them apart; empty for a body of another
    /// type, and none for one that is cut short, cut wrong or of too many parts. The bytes belong to this object, and
    /// live only as long as it does.
    std::optional<QHash<QString, QByteArray>> fields(QByteArrayView contentType);

private:
    QTemporaryFile _file;
    uchar* _mapping = nullptr;
};

/// Tells whether a Content-Type is that of a multipart form.
bool isMultipartForm(QByteArrayView contentType);

} // namespace zepta::site

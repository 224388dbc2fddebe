/// The parts of a multipart body, which is kept whole in a temporary file rather than in memory, and read through a
/// mapping: whatever its form, no byte of it stays in memory beyond a small buffer.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QTemporaryFile>

#include <optional>

namespace zepta::site {

class Parts {
public:
    /// Keeps a body of the `contentType` given, unless it is no multipart form. Throws when no file can be made in
    /// `folder`, NoRoom when the disk is full.
    Parts(const QString& folder, QByteArrayView contentType);
    ~Parts();
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    /// Takes the next piece of the body; false when the disk cannot keep it.
    bool append(const char* data, size_t size);
    /// Throws, NoRoom when the disk is full, if the disk could not keep all that was appended.
    void checkKept() const;

    /// The parts by name, told apart by the boundary that the type names; empty for a body of another type, and none
    /// for one that is cut short, cut wrong or of too many parts. The bytes belong to this object, and live only as
    /// long as it does.
    std::optional<QHash<QString, QByteArray>> fields();

private:
    QTemporaryFile _file;
    /// What has been written to it, through its handle.
    qint64 _size = 0;
    /// Why the disk could not keep a piece, as an errno.
    int _writeError = 0;
    bool _isForm;
    /// The line break and the two dashes before the boundary.
    QByteArray _delimiter;
    /// The end of the body so far, where a delimiter may have begun.
    QByteArray _tail;
    /// Where the delimiters found so far begin, as many as tell that there are too many parts.
    QList<qint64> _delimiters;
    uchar* _mapping = nullptr;
};

/// Tells whether a Content-Type is that of a multipart form.
bool isMultipartForm(QByteArrayView contentType);

} // namespace zepta::site

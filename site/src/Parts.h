/// The parts of a multipart body, kept once, in a temporary file rather than in memory, and read through a mapping.
#pragma once

#include <QHash>
#include <QList>
#include <QTemporaryFile>

namespace zepta::site {

class Parts {
public:
    /// Throws when no file can be made in `folder`.
    explicit Parts(const QString& folder);
    ~Parts();
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    /// Answers false when there are too many parts, each of which takes memory however small it is.
    bool begin(const QString& name);
    bool append(const char* data, size_t size);

    /// The parts by name. Their bytes belong to this object, and live only as long as it does.
    QHash<QString, QByteArray> fields();

private:
    struct Part {
        QString name;
        qint64 offset;
    };

    QTemporaryFile _file;
    QList<Part> _parts;
    uchar* _mapping = nullptr;
};

} // namespace zepta::site

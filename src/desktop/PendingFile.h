/// A file written under a temporary name until it is whole, then renamed into place. The name tells the app's own
/// temporary files from anybody else's, and which copy of the app on which machine writes it.
#pragma once

#include "desktop/FileHandle.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace zepta {

class PendingFile {
public:
    /// Creates an empty file in `folder` with the permissions `mode`, less the umask.
    PendingFile(const QString& folder, mode_t mode);
    /// Removes the file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool write(const QByteArray& bytes);
    /// Takes a shared lock that stays with the file under its new name, for as long as its handle stays open.
    bool lockShared();
    /// Puts the file on the disk and renames it to `target`, replacing what was there.
    bool commit(const QString& target);
    /// The open file, to keep its lock with.
    FileHandle release() { return std::move(_file); }

    /// Whether `fileName` is that of a pending file whose writer on this machine has ended, so that nobody will ever
    /// commit it. A name that a person might give, and the files of other machines, are never such.
    static bool isLeftByAnEndedWriter(const QString& fileName);

private:
    QString _path;
    FileHandle _file;
    bool _committed = false;
};

} // namespace zepta

/// A file written under a temporary name until it is whole, then renamed into place. The name tells the app's own
/// temporary files from anybody else's, and on which machine they were written; a lock that the writer holds until the
/// rename tells whether its write is still under way.
#pragma once

#include "desktop/FileHandle.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace zepta {

/// Which step of a write failed, and the system's reason, for the log.
struct WriteFailure {
    const char* step = nullptr;
    int error = 0;

    QString text() const;
};

class PendingFile {
public:
    /// Creates an empty file in `folder`, locked, with the permissions `mode` less the umask.
    PendingFile(const QString& folder, mode_t mode);
    /// Removes the file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool write(const QByteArray& bytes);
    /// Gives the file these permissions, whatever the umask, where the file system keeps them.
    bool setPermissions(mode_t mode);

    enum class Commit { done, nameTaken, failed };
    /// Puts the file on the disk and renames it to `target`, replacing what was there unless told not to. The lock
    /// stays with the file under its new name for as long as its handle stays open.
    Commit commit(const QString& target, bool replace = true);
    /// The open file, to keep its lock with.
    FileHandle release() { return std::move(_file); }

    /// Set once a step has failed.
    const WriteFailure& failure() const { return _failure; }

    /// Whether `fileName` is that of a pending file written on this machine. Whether its write is still under way only
    /// its lock tells. A name that a person might give, and the files of other machines, are never such.
    static bool isPendingName(const QString& fileName);

private:
    bool fail(const char* step);

    QString _path;
    FileHandle _file;
    bool _committed = false;
    WriteFailure _failure;
};

/// Removes `path` if nobody holds a lock on it: a temporary file whose write ended without a rename, or an order's
/// snapshot whose purchase has ended. Where the file system has no locks, a temporary file goes once the process that
/// wrote it on this machine has ended, and a snapshot stays.
void removeIfNobodyHolds(const QString& path);

} // namespace zepta

/// The written file of an order's snapshot, which goes when this goes, however the purchase ends.
#pragma once

#include "platform/device/FileSystem.h"

namespace zepta {

class SnapshotFile {
public:
    SnapshotFile(FileSystem& files, QString path) : _files(files), _path(std::move(path)) {}
    ~SnapshotFile() { _files.remove(_path); }
    SnapshotFile(const SnapshotFile&) = delete;
    SnapshotFile& operator=(const SnapshotFile&) = delete;

    const QString& path() const { return _path; }

private:
    FileSystem& _files;
    QString _path;
};

} // namespace zepta

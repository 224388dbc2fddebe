/// Finds the creations that are saved on the device.
#pragma once

#include <QStringList>

namespace zepta {

class FileSystem;

/// Their paths, newest first. Empty files, product snapshots and files of other apps are left out.
QStringList listCreations(FileSystem& files);

} // namespace zepta

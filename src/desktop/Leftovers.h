/// Clears away what earlier runs left behind when they ended in the middle of a write or a purchase.
#pragma once

namespace zepta {

class DesktopFileSystem;

/// Removes, from the folders that the app writes to, the temporary files of writes that nobody holds any more, and the
/// snapshots of orders that no copy of the app holds any more. Files of other copies that still run, on this machine or
/// another, stay, and so does every name that a person might give.
void removeLeftovers(DesktopFileSystem& files);

} // namespace zepta

/// Clears away what earlier runs left behind when they ended in the middle of a write or a purchase.
#pragma once

namespace zepta {

class DesktopFileSystem;

/// Removes the temporary files of the app's writes to its creations and its store, and the snapshots of orders. Only
/// names that the app makes are touched, so call it only while no other copy of the app is running.
void removeLeftovers(DesktopFileSystem& files);

} // namespace zepta

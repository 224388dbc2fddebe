/// Writes creations and product snapshots into the app's folder of the photo gallery.
#pragma once

#include "capture/FileSaveToDeviceManagerEvent.h"

class QDateTime;

namespace zepta {

class Scheduler;
struct Device;

/// Each operation sends one `FileSaveToDeviceManagerEvent` before it returns. It never replaces a file, and after an
/// error it has left none behind.
class FileSaveToDeviceManager : public EventSource {
public:
    FileSaveToDeviceManager(Device& device, const Scheduler& scheduler) : _device(device), _scheduler(scheduler) {}

    /// Adds the XMP packet that marks the picture as a creation.
    void save(const QByteArray& jpeg, const QString& effectId, const std::optional<Location>& location);
    void saveProductImage(const QByteArray& jpeg);

private:
    using NameAt = std::function<QString(const QDateTime&)>;

    void write(const QByteArray& bytes, const NameAt& nameAt);

    Device& _device;
    const Scheduler& _scheduler;
};

} // namespace zepta

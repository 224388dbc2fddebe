/// Uploads one picture file to the product site.
#pragma once

#include "services/FileSaveToServerManagerEvent.h"

namespace zepta {

class Scheduler;
struct Device;
struct HttpReply;

/// Dropping it, also from one of its own events, cancels the transfer.
class FileSaveToServerManager : public EventSource {
public:
    FileSaveToServerManager(Device& device, Scheduler& scheduler) : _device(device), _scheduler(scheduler) {}

    /// Returns before any event is sent.
    void upload(const QString& file, const QString& effectId);

private:
    void onReply(const HttpReply& reply);

    Device& _device;
    Scheduler& _scheduler;
    Handle _transfer;
};

} // namespace zepta

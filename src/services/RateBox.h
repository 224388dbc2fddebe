/// Asks a user who has saved enough creations to rate the app. It remembers count and answers across starts.
#pragma once

#include "platform/time/Handle.h"

#include <QString>

namespace zepta {

class ApplicationVO;
class Scheduler;
struct Device;

class RateBox {
public:
    /// Without a `storeId` there is no page to rate the app on, and it only counts.
    RateBox(const ApplicationVO& appVO, Device& device, const Scheduler& scheduler, QString storeId);

    /// Counts one event, and asks if that is due.
    void incrementEventCount();
    /// Forgets the count and every answer.
    void resetConditions();

private:
    bool isCoolingDown() const;
    void ask();
    void onAnswer(const QString& button);

    const ApplicationVO& _appVO;
    Device& _device;
    const Scheduler& _scheduler;
    QString _storeId;
    Handle _dialog;
};

} // namespace zepta

/// A snapshot of the app's memory, in megabytes with two decimals; empty until one is taken.
#pragma once

#include "platform/device/System.h"

#include <QString>

namespace zepta {

struct MemoryVO {
    static MemoryVO of(const MemoryUsage& usage)
    {
        const auto megabytes = [](qint64 bytes) { return QString::number(static_cast<double>(bytes) / 1e6, 'f', 2); };
        return {megabytes(usage.inUse), megabytes(usage.heldUnused), megabytes(usage.process)};
    }

    QString totalMemory;
    QString freeMemory;
    QString privateMemory;
};

} // namespace zepta

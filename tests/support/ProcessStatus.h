/// Reads what the system counts of a process, such as its peak memory.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace zepta {

/// A field of /proc/PROCESS/status that is counted in kB, such as "VmHWM", for a process id or "self"; -1 without it.
inline qint64 statusKilobytes(const QString& process, QByteArrayView field)
{
    QFile status("/proc/" + process + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field) && line.size() > field.size() && line[field.size()] == ':')
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace zepta

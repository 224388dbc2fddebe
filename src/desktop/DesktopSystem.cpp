/*
 * Reads facts of the machine and the process from Qt, sysconf, the C library's allocator and
 * /proc. requestDeviceId() answers before it returns, with an empty handle;
 * requestAndroidProperties() answers through the scheduler, whose handle it passes on.
 */
#include "desktop/DesktopSystem.h"

#include "platform/time/Scheduler.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace zepta {
namespace {

qint64 bytesOf(qint64 pages)
{
    return pages * sysconf(_SC_PAGESIZE);
}

// The file counts in pages, the resident ones second. If it cannot be read, the result is 0.
qint64 residentBytes()
{
    qint64 mappedPages = 0;
    qint64 residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return bytesOf(residentPages);
}

} // namespace

QString DesktopSystem::identifierFor(const QString& purpose)
{
    constexpr int IDENTIFIER_BYTES = 16;
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        return {};
    // The machine id is the key and the purpose the message. Half of the 32 bytes are kept, which
    // gives 32 hex digits.
    return QMessageAuthenticationCode::hash(purpose.toUtf8(), machineId, QCryptographicHash::Sha256)
        .first(IDENTIFIER_BYTES)
        .toHex();
}

Handle DesktopSystem::requestDeviceId(const QString& appId, std::function<void(const QString&)> onAnswer)
{
    onAnswer(identifierFor(appId));
    return {};
}

Handle DesktopSystem::requestAndroidProperties(std::function<void(const AndroidProperties&)> onAnswer)
{
    return _scheduler.after(0s, [onAnswer = std::move(onAnswer)] {
        // The heap size is the physical memory in MiB: 8 GiB gives "8192m".
        onAnswer({
            .heapSize = QString::number(bytesOf(sysconf(_SC_PHYS_PAGES)) >> 20) + 'm',
            .brand = "Desktop",
            .model = QSysInfo::currentCpuArchitecture(),
            .osName = QSysInfo::productType(),
            .osVersion = QSysInfo::productVersion(),
        });
    });
}

MemoryUsage DesktopSystem::memory() const
{
    // Blocks mapped on their own are not part of uordblks, so they are added.
    const auto heap = mallinfo2();
    return {
        .inUse = static_cast<qint64>(heap.uordblks + heap.hblkhd),
        .heldUnused = static_cast<qint64>(heap.fordblks),
        .process = residentBytes(),
    };
}

void DesktopSystem::releaseMemory()
{
    malloc_trim(0);
}

} // namespace zepta

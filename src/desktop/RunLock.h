/// Tells a copy of the app whether it is the only one on its folders. Every copy holds the lock for its whole run, and
/// the system lets go of it when a copy ends, however it ends.
#pragma once

#include <QString>

#include <functional>

namespace zepta {

class RunLock {
public:
    /// Runs `whileAlone` when no other copy holds the lock of this file. No other copy starts before it returns.
    RunLock(const QString& path, const std::function<void()>& whileAlone);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    int _file = -1;
};

} // namespace zepta

/// Runs work on a thread on which chosen system calls fail, as on a file system that lacks them, while the rest of the
/// program calls them as usual.
#pragma once

#include <functional>
#include <vector>

namespace zepta {

/// A system call, by its number such as SYS_link, and the error that it answers with.
struct FailingCall {
    long call = 0;
    int error = 0;
};

/// Runs `work` on a thread of its own, on which the `calls` fail with their errors and do nothing.
void withFailingCalls(const std::vector<FailingCall>& calls, const std::function<void()>& work);

} // namespace zepta

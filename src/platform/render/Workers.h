#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zepta::compositing {

/// The threads that help with a rendering; between renderings they sleep.
class Workers {
public:
    /// One for each core but the caller's.
    static Workers& shared();

    /// Runs `task` for 0 to `count` - 1, here and on up to `helpers` other threads, and returns when all have run.
    /// It never waits for a helper to wake up, so on a busy machine it is no slower than working alone.
    void run(int count, int helpers, const std::function<void(int)>& task);

private:
    explicit Workers(int threads);

    void help(const std::stop_token& stop);
    void takeTasks(std::unique_lock<std::mutex>& lock) noexcept;

    std::mutex _oneCaller;
    std::mutex _mutex;
    std::condition_variable_any _wanted;
    std::condition_variable _finished;
    const std::function<void(int)>* _task = nullptr;
    int _next = 0;
    int _count = 0;
    int _running = 0;
    int _helpersWanted = 0;
    std::vector<std::jthread> _threads;
};

} // namespace zepta::compositing

/*
 * Spreads the calls of one task over the calling thread and a pool of sleeping threads. `run`
 * publishes the task under `_mutex` and wakes the pool; caller and helpers then draw indices from
 * one counter in `takeTasks`, which gives up the lock just while a task runs.
 */
#include "platform/render/Workers.h"

#include <QThread>

namespace zepta::compositing {

Workers& Workers::shared()
{
    static Workers workers(QThread::idealThreadCount() - 1);
    return workers;
}

Workers::Workers(int threads)
{
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { help(stop); });
}

void Workers::run(int count, int helpers, const std::function<void(int)>& task)
{
    const std::lock_guard turn(_oneCaller);
    std::unique_lock lock(_mutex);
    _task = &task;
    _next = 0;
    _count = count;
    _helpersWanted = helpers;
    if (helpers > 0)
        _wanted.notify_all();

    takeTasks(lock);
    // A helper that wakes after this sleeps on, so `_task` is not used once `run` has returned.
    _helpersWanted = 0;
    _finished.wait(lock, [this] { return _running == 0; });
}

void Workers::help(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (_wanted.wait(lock, stop, [this] { return _helpersWanted > 0; })) {
        --_helpersWanted;
        takeTasks(lock);
        _finished.notify_one();
    }
}

void Workers::takeTasks(std::unique_lock<std::mutex>& lock) noexcept
{
    while (_next < _count) {
        const int index = _next++;
        // Counted before unlocking, or `run` could return while this call still goes on.
        ++_running;
        lock.unlock();
        (*_task)(index);
        lock.lock();
        --_running;
    }
}

} // namespace zepta::compositing

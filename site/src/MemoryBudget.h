/// Memory shared by the work that takes much of it at once, such as decoding pictures.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>

namespace zepta::site {

class MemoryBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// No more than `maxWaiting` shares wait at once.
    MemoryBudget(qint64 bytes, int maxWaiting) : _total(bytes), _maxWaiting(maxWaiting), _free(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    qint64 total() const { return _total; }
    /// How many shares wait now.
    int waiting();

    /// Held memory, given back when the share ends.
    class Share {
    public:
        Share(MemoryBudget& budget, qint64 bytes) : _budget(budget), _bytes(bytes) {}
        ~Share() { _budget.giveBack(_bytes); }
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

    private:
        MemoryBudget& _budget;
        qint64 _bytes;
    };

    /// Waits until `bytes`, which must be no more than the total, are free, in the order that shares were asked
    /// for, so that a large one is not passed over by smaller ones for ever. A share of nothing waits for none.
    /// None when as many shares wait already as may, or when `deadline` passes first; then the next in the order
    /// takes this one's place. While it waits, `hasGivenUp` is asked now and then, and once it answers yes, the share
    /// gives up its place as at its deadline.
    [[nodiscard]] std::optional<Share> take(qint64 bytes, Clock::time_point deadline,
                                            const std::function<bool()>& hasGivenUp = {});

private:
    void giveBack(qint64 bytes);

    const qint64 _total;
    const int _maxWaiting;
    std::mutex _mutex;
    std::condition_variable _changed;
    qint64 _free;
    /// The shares that wait, first come first.
    std::list<qint64> _waiting;
};

} // namespace zepta::site

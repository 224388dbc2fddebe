/// Memory shared by the work that takes much of it at once, such as decoding pictures.
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace zepta::site {

class MemoryBudget {
public:
    explicit MemoryBudget(qint64 bytes) : _total(bytes), _free(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    qint64 total() const { return _total; }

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
    [[nodiscard]] Share take(qint64 bytes);

private:
    void giveBack(qint64 bytes);

    const qint64 _total;
    std::mutex _mutex;
    std::condition_variable _changed;
    qint64 _free;
    quint64 _nextTicket = 0;
    quint64 _served = 0;
};

} // namespace zepta::site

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
    /// How long a share is held for each of its bytes.
    using Pace = std::chrono::duration<double>;

private:
    struct Held {
        qint64 bytes;
        Clock::time_point taken;
    };

public:
    /// No more than `maxWaiting` shares wait at once. Until shares have been given back, they are reckoned to be held
    /// at `firstPace`.
    MemoryBudget(qint64 bytes, int maxWaiting, Pace firstPace);
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    qint64 total() const { return _total; }
    /// How many shares wait now.
    int waiting();

    /// Held memory, given back when the share ends.
    class Share {
    public:
        /// A share of nothing without `held`.
        Share(MemoryBudget& budget, std::optional<std::list<Held>::iterator> held) : _budget(budget), _held(held) {}
        ~Share();
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

    private:
        MemoryBudget& _budget;
        std::optional<std::list<Held>::iterator> _held;
    };

    /// Waits until `bytes`, which must be no more than the total, are free, in the order that shares were asked
    /// for, so that a large one is not passed over by smaller ones for ever. A share of nothing waits for none.
    /// None when as many shares wait already as may, or when, at the pace at which shares have been held so far, this
    /// one could not be given back by `deadline`: at once when the shares before it would take too long, else once it
    /// has waited as long as it can; then the next in the order takes this one's place. While it waits, `hasGivenUp` is
    /// asked now and then, and once it answers yes, the share gives up its place as at its deadline.
    [[nodiscard]] std::optional<Share> take(qint64 bytes, Clock::time_point deadline,
                                            const std::function<bool()>& hasGivenUp = {});

private:
    /// How long a share of `bytes` is held, at the pace so far.
    Clock::duration holding(qint64 bytes) const;
    /// How long a share asked for now would wait for those held and those waiting to be given back, were the memory
    /// always in use.
    Clock::duration expectedWait(Clock::time_point now) const;
    std::optional<Share> hold(qint64 bytes);
    void giveBack(std::list<Held>::iterator held);

    const qint64 _total;
    const int _maxWaiting;
    std::mutex _mutex;
    std::condition_variable _changed;
    qint64 _free;
    /// The shares that wait, first come first.
    std::list<qint64> _waiting;
    std::list<Held> _held;
    /// The time and the bytes of the shares given back, the older ones counting less once the whole total has been
    /// given back since, so that the pace follows the work of late.
    double _heldSeconds;
    double _heldBytes;
};

} // namespace zepta::site

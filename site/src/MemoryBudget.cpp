#include "MemoryBudget.h"

#include <stdexcept>

namespace zepta::site {

namespace {

/// How often a share that waits asks whether it has been given up.
constexpr auto LOOK_AGAIN = std::chrono::milliseconds(100);

} // namespace

std::optional<MemoryBudget::Share> MemoryBudget::take(qint64 bytes, Clock::time_point deadline,
                                                      const std::function<bool()>& hasGivenUp)
{
    if (bytes > _total)
        throw std::logic_error("a share larger than its budget");
    // Such as for a picture refused on its header.
    if (bytes == 0)
        return std::optional<Share>(std::in_place, *this, 0);
    std::unique_lock lock(_mutex);
    if (_waiting.empty() && _free >= bytes) {
        _free -= bytes;
        return std::optional<Share>(std::in_place, *this, bytes);
    }
    if (std::ssize(_waiting) >= _maxWaiting)
        return std::nullopt;

    const auto place = _waiting.insert(_waiting.end(), bytes);
    const auto isItsTurn = [&] { return _waiting.begin() == place && _free >= bytes; };
    bool taken = false;
    while (true) {
        const auto until = hasGivenUp ? std::min(deadline, Clock::now() + LOOK_AGAIN) : deadline;
        taken = _changed.wait_until(lock, until, isItsTurn);
        if (taken || Clock::now() >= deadline || (hasGivenUp && hasGivenUp()))
            break;
    }
    // Whether it takes its share or gives up, the next in the order may now take one.
    const bool wasFirst = _waiting.begin() == place;
    _waiting.erase(place);
    if (wasFirst)
        _changed.notify_all();
    if (!taken)
        return std::nullopt;
    _free -= bytes;
    return std::optional<Share>(std::in_place, *this, bytes);
}

int MemoryBudget::waiting()
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_waiting.size());
}

void MemoryBudget::giveBack(qint64 bytes)
{
    {
        const std::scoped_lock lock(_mutex);
        _free += bytes;
    }
    _changed.notify_all();
}

} // namespace zepta::site

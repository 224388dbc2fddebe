#include "MemoryBudget.h"

#include <cmath>
#include <stdexcept>

namespace zepta::site {

namespace {

/// How often a share that waits asks whether it has been given up.
constexpr auto LOOK_AGAIN = std::chrono::milliseconds(100);
/// A share held far longer than its bytes tell, such as one for a small picture whose file takes long to read, says
/// little of the others; counted in full, a few such would have every share that waits reckoned to take too long.
constexpr double SLOWEST = 4;

} // namespace

MemoryBudget::MemoryBudget(qint64 bytes, int maxWaiting, Pace firstPace)
    : _total(bytes), _maxWaiting(maxWaiting), _free(bytes), _heldSeconds(firstPace.count() * double(bytes)),
      _heldBytes(double(bytes))
{
}

MemoryBudget::Share::~Share()
{
    if (_held)
        _budget.giveBack(*_held);
}

std::optional<MemoryBudget::Share> MemoryBudget::take(qint64 bytes, Clock::time_point deadline,
                                                      const std::function<bool()>& hasGivenUp)
{
    if (bytes > _total)
        throw std::logic_error("a share larger than its budget");
    // Such as for a picture refused on its header.
    if (bytes == 0)
        return std::optional<Share>(std::in_place, *this, std::nullopt);
    std::unique_lock lock(_mutex);
    if (_waiting.empty() && _free >= bytes)
        return hold(bytes);
    // A share that could not be given back in time would only keep the others waiting.
    const auto now = Clock::now();
    const Clock::time_point lastStart = deadline - holding(bytes);
    if (std::ssize(_waiting) >= _maxWaiting || now + expectedWait(now) > lastStart)
        return std::nullopt;

    const auto place = _waiting.insert(_waiting.end(), bytes);
    const auto isItsTurn = [&] { return _waiting.begin() == place && _free >= bytes; };
    bool taken = false;
    while (true) {
        const auto until = hasGivenUp ? std::min(lastStart, Clock::now() + LOOK_AGAIN) : lastStart;
        taken = _changed.wait_until(lock, until, isItsTurn);
        if (taken || Clock::now() >= lastStart || (hasGivenUp && hasGivenUp()))
            break;
    }
    // Whether it takes its share or gives up, the next in the order may now take one.
    const bool wasFirst = _waiting.begin() == place;
    _waiting.erase(place);
    if (wasFirst)
        _changed.notify_all();
    if (!taken)
        return std::nullopt;
    return hold(bytes);
}

int MemoryBudget::waiting()
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_waiting.size());
}

MemoryBudget::Clock::duration MemoryBudget::holding(qint64 bytes) const
{
    return std::chrono::duration_cast<Clock::duration>(Pace(_heldSeconds / _heldBytes * double(bytes)));
}

MemoryBudget::Clock::duration MemoryBudget::expectedWait(Clock::time_point now) const
{
    // Each share keeps its bytes from the others for as long as it is held; all of them together keep the whole
    // total for the time that their bytes times their times make up.
    double byteSeconds = 0;
    for (const Held& held : _held) {
        const Pace left = std::max(held.taken + holding(held.bytes) - now, Clock::duration::zero());
        byteSeconds += double(held.bytes) * left.count();
    }
    for (const qint64 bytes : _waiting)
        byteSeconds += double(bytes) * Pace(holding(bytes)).count();
    return std::chrono::duration_cast<Clock::duration>(Pace(byteSeconds / double(_total)));
}

std::optional<MemoryBudget::Share> MemoryBudget::hold(qint64 bytes)
{
    _free -= bytes;
    return std::optional<Share>(std::in_place, *this, _held.insert(_held.end(), {bytes, Clock::now()}));
}

void MemoryBudget::giveBack(std::list<Held>::iterator held)
{
    {
        const std::scoped_lock lock(_mutex);
        const double bytes = double(held->bytes);
        const double seconds =
            std::min(Pace(Clock::now() - held->taken).count(), SLOWEST * Pace(holding(held->bytes)).count());
        const double kept = std::exp(-bytes / double(_total));
        _heldSeconds = _heldSeconds * kept + seconds;
        _heldBytes = _heldBytes * kept + bytes;
        _free += held->bytes;
        _held.erase(held);
    }
    _changed.notify_all();
}

} // namespace zepta::site

#include "MemoryBudget.h"

#include <stdexcept>

namespace zepta::site {

MemoryBudget::Share MemoryBudget::take(qint64 bytes)
{
    if (bytes > _total)
        throw std::logic_error("a share larger than its budget");
    // Such as for a picture refused on its header.
    if (bytes == 0)
        return {*this, 0};
    std::unique_lock lock(_mutex);
    const quint64 ticket = _nextTicket++;
    _changed.wait(lock, [&] { return _served == ticket && _free >= bytes; });
    _free -= bytes;
    ++_served;
    _changed.notify_all();
    return {*this, bytes};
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

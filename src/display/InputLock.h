#pragma once

namespace zepta {

/// The one switch for all touch input. It does not count: the last call wins, except that a section
/// change stays locked to its end.
class InputLock {
public:
    virtual ~InputLock() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
};

} // namespace zepta

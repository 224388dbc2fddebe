/// Owns an open file descriptor, and closes it.
#pragma once

#include <utility>

#include <unistd.h>

namespace zepta {

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : _descriptor(descriptor) {}
    // The source is left with -1, so that just one handle closes the descriptor.
    FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        // The old descriptor is not closed here but by the other handle's destructor. Moving a
        // handle to itself changes nothing.
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileHandle()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    int get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

} // namespace zepta

/// Makes the memory of a large new picture quick to fill.
#pragma once

#include <QImage>
#include <memory>
#include <sys/mman.h>

namespace zepta {

/// Faulting a photo's fresh memory in page by page takes longer than filling it.
inline void preferHugePages([[maybe_unused]] QImage& image)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePage = 2 << 20;
    void* start = image.bits();
    auto length = static_cast<std::size_t>(image.sizeInBytes());
    if (std::align(hugePage, hugePage, start, length))
        madvise(start, length - length % hugePage, MADV_HUGEPAGE);
#endif
}

} // namespace zepta

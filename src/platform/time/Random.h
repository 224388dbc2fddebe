#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace zepta {

/// The one source of chance; a seed makes a run repeatable.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

    /// Uniform in [0, count); 0 when count is 0.
    int below(std::integral auto count) { return static_cast<int>(next() * static_cast<double>(count)); }

    /// One item of a list that is not empty.
    auto pick(const auto& list) { return list[below(std::size(list))]; }

private:
    std::mt19937_64 _engine;
};

} // namespace zepta

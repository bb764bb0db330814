#pragma once
// A small generator of its own (SplitMix64), so that one seed gives the same data with every
// compiler and standard library.
#include <cstdint>

namespace bench {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // low .. high, both included
    int between(int low, int high) { return low + below(high - low + 1); }
    // [0, 1)
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    bool chance(double probability) { return unit() < probability; }
    template <class T, std::size_t N> const T& pick(const T (&values)[N]) { return values[below(static_cast<int>(N))]; }

private:
    std::uint64_t state_;
};

}  // namespace bench

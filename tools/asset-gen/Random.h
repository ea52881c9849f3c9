#pragma once

#include <cstdint>

namespace AssetGen {

// A small seedable generator (SplitMix64) so every asset is byte-identical on
// every run and every machine: the standard distributions are not specified
// bit for bit, so the generator draws its own numbers.
class Random {
public:
    explicit Random(uint64_t seed) : m_State(seed) {}

    // The next raw 64-bit draw.
    uint64_t Next();

    // A uniform draw in [0, 1).
    double Uniform();

    // A uniform draw in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

    // A uniform integer in [0, n); n must be positive.
    int Below(int n);

    // True with probability p.
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t m_State;
};

} // namespace AssetGen

#pragma once

// Seedable random numbers. Every user owns its generator, so a seeded screen
// (the shaking bubbles draw from a generator seeded per message) replays the
// same values, and tests can fix the seed.

#include <cstdint>
#include <random>

namespace Platform {

class Random {
public:
    // A generator seeded from the operating system's entropy.
    Random();
    // A generator with a fixed seed: the same seed gives the same sequence.
    explicit Random(std::uint64_t seed);

    // Re-seeds the generator.
    void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    float Range(float minInclusive, float maxExclusive);
    // A float in [0, 1).
    float Value();

private:
    std::mt19937_64 m_Engine;
};

} // namespace Platform

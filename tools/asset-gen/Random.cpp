/*
 * Turns a stepped 64-bit counter into draws; a double keeps the top 53 bits, so it stays below 1.
 */
#include "Random.h"

namespace AssetGen {

uint64_t Random::Next()
{
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::Below(int n) { return static_cast<int>(Uniform() * n); }

} // namespace AssetGen

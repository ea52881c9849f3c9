/*
 * Draws numbers from one engine per object, so the results depend on the seed and on the order of
 * calls.
 */
#include "platform/core/Random.h"

namespace Platform {

Random::Random() : m_Engine(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : m_Engine(seed) {}

void Random::Seed(std::uint64_t seed) { m_Engine.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // This distribution includes both ends: Range(0, 3) draws 0, 1 or 2. The check above keeps the
    // subtraction from overflowing.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(m_Engine);
}

float Random::Range(float minInclusive, float maxExclusive)
{
    // Written as a negation so that a NaN bound also returns minInclusive.
    if (!(maxExclusive > minInclusive)) {
        return minInclusive;
    }
    std::uniform_real_distribution<float> dist(minInclusive, maxExclusive);
    const float value = dist(m_Engine);
    // uniform_real_distribution may return the upper bound through rounding.
    return value < maxExclusive ? value : minInclusive;
}

float Random::Value() { return Range(0.0F, 1.0F); }

} // namespace Platform

/*
 * Hashes lattice points into repeatable pseudo-random values, interpolates them smoothly in Value,
 * and layers scaled copies in Fractal.
 */
#include "image/Noise.h"

#include <cmath>

namespace AssetGen {

double Noise::Lattice(int64_t x, int64_t y, int period) const
{
    if (period > 0) {
        // C++ remainders keep the sign, so the period is added back: with period 8, -3 becomes 5.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                 (static_cast<uint64_t>(m_Seed) << 32);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    // Keeps 53 bits, a double's precision, giving [0, 1).
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::Value(double x, double y) const
{
    double fx = std::floor(x);
    double fy = std::floor(y);
    auto ix = static_cast<int64_t>(fx);
    auto iy = static_cast<int64_t>(fy);
    double tx = x - fx;
    double ty = y - fy;
    // Flattens the slope at lattice points so neighbouring cells join without creases.
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    double a = Lattice(ix, iy, m_Period);
    double b = Lattice(ix + 1, iy, m_Period);
    double c = Lattice(ix, iy + 1, m_Period);
    double d = Lattice(ix + 1, iy + 1, m_Period);
    double top = a + (b - a) * tx;
    double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise::Fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0;
    for (int o = 0; o < octaves; ++o) {
        // The period grows with the scale, so each octave still tiles; octaves must be at least 1,
        // or the final division is 0 / 0.
        Noise layer(m_Seed + 101u * static_cast<uint32_t>(o), m_Period > 0 ? m_Period * static_cast<int>(scale) : 0);
        sum += weight * layer.Value(x * scale, y * scale);
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}

} // namespace AssetGen

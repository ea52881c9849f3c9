#pragma once

#include <cstdint>

namespace AssetGen {

// Smooth value noise and its fractal sum, seeded, optionally tiling with a given
// period, for clouds, mist, terrain, parchment and the dissolve texture.
class Noise {
public:
    // period 0: no tiling; otherwise the lattice repeats every `period` units.
    explicit Noise(uint32_t seed, int period = 0) : m_Seed(seed), m_Period(period) {}

    // Value noise in [0, 1] at (x, y), smooth between lattice points.
    double Value(double x, double y) const;

    // Sum of `octaves` layers of value noise, each twice the frequency and half the
    // weight of the previous; normalised to [0, 1]. Tiling holds when the period is set.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int64_t x, int64_t y, int period) const;

    uint32_t m_Seed;
    int m_Period;
};

} // namespace AssetGen

/*
 * Paints one large master icon and derives all the smaller ones from it. PaintIcons calls
 * PaintMaster once, then ScaleDown for each size in kIconSizes, so a change to the artwork reaches
 * every size. The master is layered back to front: gradient tile, glow, rings, then bubble and
 * dots.
 */
#include "image/Icons.h"

#include "image/Sprites.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

namespace {

constexpr int kMaster = 1024;

double RoundedSquare(double x, double y, double centre, double half, double radius)
{
    // The box shrinks by the radius and the subtraction grows it back with round corners: half 488
    // and radius 200 use a box of 288, and straight sides stay at 488.
    return BoxDistance(x, y, centre, centre, half - radius, half - radius) - radius;
}

Canvas PaintMaster()
{
    const double m = kMaster / 2.0;
    Canvas c(kMaster, kMaster);
    Canvas tile(kMaster, kMaster);
    tile.VerticalGradient({{0.0f, Color::Hex(0x2A1B52)}, {1.0f, Color::Hex(0x4A2C66)}});
    // The tile's rounded corners: its own shape, cut out of the gradient.
    for (int y = 0; y < kMaster; ++y) {
        for (int x = 0; x < kMaster; ++x) {
            const double d = RoundedSquare(x + 0.5, y + 0.5, m, m - 24, 200);
            // Same coverage ramp as FillShape, applied by hand because the colour differs per
            // pixel.
            c.Blend(x, y, tile.At(x, y), static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0)));
        }
    }
    c.Glow(m, m, 300, Color::Hex(0xB58CFF), 0.35f);
    // The magic circle, its three inner rings, a little smaller than the tile.
    for (int ring = 0; ring < 3; ++ring) {
        const Canvas art = MagicCircleRing(ring);
        for (int y = 0; y < kMaster; ++y) {
            for (int x = 0; x < kMaster; ++x) {
                const Color p = art.At(x, y);
                // At does no bounds check, so each ring canvas must be at least kMaster on both
                // sides.
                if (p.A > 0.0f && RoundedSquare(x + 0.5, y + 0.5, m, m - 24, 200) < 0.0) {
                    c.Blend(x, y, p, ring == 0 ? 0.5f : 0.9f);
                }
            }
        }
    }
    // The chat bubble of the messaging look, its tail towards the sender, and the typing dots.
    const Color white = Color::Hex(0xFFFFFF);
    const Color blue = Color::Hex(0x3D8BFF);
    // Growing a 190 by 120 box by 90 gives a bubble of half-size 280 by 210.
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, m, m - 20, 190, 120) - 90; }, white);
    c.FillShape(
        [&](double x, double y) {
            return PolygonDistance(x, y, {{m - 170, m + 150}, {m - 230, m + 260}, {m - 60, m + 190}});
        },
        white);
    for (int k = -1; k <= 1; ++k) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, m + k * 115, m - 20, 42); }, blue);
    }
    return c;
}

Canvas ScaleDown(const Canvas& source, int size)
{
    const int block = source.Width() / size;
    Canvas out(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Averaged with alpha weights, so transparent pixels lend no colour to the edges.
            double r = 0, g = 0, b = 0, a = 0;
            for (int v = 0; v < block; ++v) {
                for (int u = 0; u < block; ++u) {
                    const Color p = source.At(x * block + u, y * block + v);
                    r += p.R * p.A;
                    g += p.G * p.A;
                    b += p.B * p.A;
                    a += p.A;
                }
            }
            // Colour divides by the alpha sum but alpha by the pixel count: one opaque red pixel
            // among four, the rest transparent, yields pure red at alpha 0.25.
            const double n = static_cast<double>(block) * block;
            out.Set(x, y,
                    a > 0 ? Color{static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a),
                                  static_cast<float>(a / n)}
                          : Color{0, 0, 0, 0});
        }
    }
    return out;
}

} // namespace

std::vector<Icon> PaintIcons()
{
    const Canvas master = PaintMaster();
    std::vector<Icon> icons;
    for (int size : kIconSizes) {
        icons.push_back({size, ScaleDown(master, size)});
    }
    return icons;
}

} // namespace AssetGen

#include "image/Sprites.h"

#include "image/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

constexpr double kPi = std::numbers::pi;

double RoundedBox(double x, double y, double cx, double cy, double hw, double hh, double r)
{
    return BoxDistance(x, y, cx, cy, hw - r, hh - r) - r;
}

// A sheet of parchment with a torn, slightly burnt edge and a small tail towards
// its sender's side (tailLeft) or none.
Canvas Parchment(uint32_t seed, Color paper, Color edge, int tail, Color rim = Color{0, 0, 0, 0})
{
    const int w = 512;
    const int h = 192;
    Canvas c(w, h);
    Noise ragged(seed);
    Noise fibre(seed + 7);
    auto shape = [&](double x, double y) {
        double d = RoundedBox(x, y, w / 2.0, h / 2.0 - 4, w / 2.0 - 22, h / 2.0 - 26, 26);
        if (tail != 0) {
            double tx = tail < 0 ? 30.0 : w - 30.0;
            d = std::min(d, PolygonDistance(x, y, {{tx - tail * 10.0, h - 50.0}, {tx - tail * 50.0, h - 50.0}, {tx + tail * 14.0, h - 6.0}}));
        }
        return d + 6.0 * (ragged.Fractal(x / 40.0, y / 40.0, 3) - 0.5);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double d = shape(x + 0.5, y + 0.5);
            float coverage = static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
            if (coverage <= 0.0f) {
                if (rim.A > 0.0f && d < 14.0) {
                    c.Blend(x, y, rim, static_cast<float>(std::pow(1.0 - d / 14.0, 2.0)));
                }
                continue;
            }
            double n = fibre.Fractal(x / 90.0, y / 30.0, 4);
            Color col = Mix(paper, Mix(paper, edge, 0.35f), static_cast<float>(n));
            float burn = static_cast<float>(std::clamp(1.0 + d / 12.0, 0.0, 1.0));
            col = Mix(col, edge, burn * 0.85f);
            c.Blend(x, y, col, coverage);
        }
    }
    return c;
}

Canvas RoundButton(Color fill, bool arrow, bool gear, Color mark)
{
    const int s = 128;
    Canvas c(s, s);
    const double m = s / 2.0;
    if (!gear) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, m, m, 56); }, fill);
    }
    if (arrow) {
        c.FillShape([&](double x, double y) {
            return PolygonDistance(x, y, {{36, 62}, {94, 38}, {72, 96}, {62, 70}});
        }, mark);
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, 62, 70, 94, 38, 2.0); }, Mix(fill, mark, 0.3f));
    }
    if (gear) {
        c.FillShape([&](double x, double y) {
            double dx = x - m;
            double dy = y - m;
            double r = std::hypot(dx, dy);
            double a = std::atan2(dy, dx);
            double tooth = std::clamp(std::cos(8.0 * a) * 3.0, -1.0, 1.0) * 0.5 + 0.5;
            double outer = r - (40.0 + 12.0 * tooth);
            double hole = 17.0 - r;
            return std::max(outer, hole);
        }, fill);
    }
    return c;
}

Canvas RuneGear()
{
    const int s = 128;
    Canvas c(s, s);
    const double m = s / 2.0;
    Color gold = Color::Hex(0xE8C36A);
    c.Glow(m, m, 34, Color::Hex(0xFFD98A), 0.35f);
    c.FillShape([&](double x, double y) { return RingDistance(x, y, m, m, 46, 4); }, gold);
    c.FillShape([&](double x, double y) { return RingDistance(x, y, m, m, 22, 3); }, gold);
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4.0;
        double ax = m + 26 * std::cos(a);
        double ay = m + 26 * std::sin(a);
        double bx = m + 40 * std::cos(a);
        double by = m + 40 * std::sin(a);
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by, 2.5); }, gold);
        double tx = m + 55 * std::cos(a + kPi / 8);
        double ty = m + 55 * std::sin(a + kPi / 8);
        c.FillShape([&](double x, double y) {
            return PolygonDistance(x, y, {{tx, ty - 6}, {tx + 5, ty}, {tx, ty + 6}, {tx - 5, ty}});
        }, gold);
    }
    return c;
}

Canvas DissolveNoise()
{
    const int s = 256;
    Canvas c(s, s);
    Noise noise(4242, 8);
    c.Shade([&](double x, double y) {
        double n = noise.Fractal(x / 32.0, y / 32.0, 5);
        float v = static_cast<float>(std::clamp((n - 0.5) * 1.8 + 0.5, 0.0, 1.0));
        return Color{v, v, v, 1.0f};
    });
    return c;
}

}  // namespace

std::vector<Sprite> PaintSprites()
{
    std::vector<Sprite> sprites;
    Color blue = Color::Hex(0x3D8BFF);
    Color grey = Color::Hex(0xB8BEC8);
    Color white = Color::Hex(0xFFFFFF);
    sprites.push_back({"end_chapter_message_recieved_3", Parchment(31, Color::Hex(0xF1E2BC), Color::Hex(0x7A4E22), -1), true});
    sprites.push_back({"end_chapter_message_sent", Parchment(32, Color::Hex(0xE4DCEB), Color::Hex(0x4E3A6E), 1), true});
    sprites.push_back({"end_chapter_selection", Parchment(33, Color::Hex(0xF6E7C0), Color::Hex(0x9A6A1E), 0, Color::Hex(0xFFD76A, 0.9f)), true});
    sprites.push_back({"inputbutton_active", RoundButton(blue, true, false, white), true});
    sprites.push_back({"inputbutton_inactive", RoundButton(grey, true, false, white), true});
    sprites.push_back({"settingsbutton_active", RoundButton(blue, false, true, white), true});
    sprites.push_back({"settingsbutton_inactive", RoundButton(grey, false, true, white), true});
    sprites.push_back({"fancysettings", RuneGear(), true});
    sprites.push_back({"uidissolvenoise", DissolveNoise(), false});
    return sprites;
}

}  // namespace AssetGen

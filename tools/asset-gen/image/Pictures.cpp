#include "image/Pictures.h"

#include "Random.h"
#include "image/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace AssetGen {

namespace {

constexpr int W = kPictureWidth;
constexpr int H = kPictureHeight;
constexpr double kPi = std::numbers::pi;

using Points = std::vector<std::pair<double, double>>;

void Stars(Canvas& c, Random& rng, int count, double yMax, Color tint = Color{1.0f, 0.97f, 0.9f, 1.0f})
{
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(0, W);
        double y = rng.Range(0, yMax) * rng.Range(0.3, 1.0);
        double r = rng.Range(0.5, 1.4);
        c.Glow(x, y, r, tint, static_cast<float>(rng.Range(0.4, 1.0)));
    }
}

// A ridge line: base height plus fractal noise, y grows downwards.
void Ridge(Canvas& c, uint32_t seed, double base, double amplitude, double scale, Color color)
{
    Noise noise(seed);
    c.FillBelow([&](double x) { return base - amplitude * noise.Fractal(x / scale, 0.5, 4); }, color);
}

void Moon(Canvas& c, double cx, double cy, double r, Color body, Color glow, uint32_t seed)
{
    c.Glow(cx, cy, r * 2.2, glow, 0.35f);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx, cy, r); }, body,
                static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3), static_cast<int>(cy + r + 3));
    Random rng(seed);
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * kPi);
        double d = rng.Range(0, r * 0.6);
        double cr = rng.Range(r * 0.08, r * 0.2);
        double x0 = cx + d * std::cos(a);
        double y0 = cy + d * std::sin(a);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, x0, y0, cr); }, Fade(Mix(body, Color{0, 0, 0, 1}, 0.18f), 0.6f),
                    static_cast<int>(x0 - cr - 2), static_cast<int>(y0 - cr - 2), static_cast<int>(x0 + cr + 3), static_cast<int>(y0 + cr + 3));
    }
}

// A standing companion seen from afar: head, body, legs; optional animal ears and tail.
void Figure(Canvas& c, double x, double feet, double h, Color color, bool beast, bool cloak)
{
    double head = h * 0.11;
    double headY = feet - h + head;
    auto shape = [&](double px, double py) {
        double d = CircleDistance(px, py, x, headY, head);
        d = std::min(d, SegmentDistance(px, py, x, headY + head * 1.5, x, feet - h * 0.45, h * 0.09));
        d = std::min(d, SegmentDistance(px, py, x - h * 0.04, feet - h * 0.45, x - h * 0.07, feet, h * 0.045));
        d = std::min(d, SegmentDistance(px, py, x + h * 0.04, feet - h * 0.45, x + h * 0.07, feet, h * 0.045));
        d = std::min(d, SegmentDistance(px, py, x - h * 0.08, headY + head * 1.8, x - h * 0.14, feet - h * 0.42, h * 0.03));
        d = std::min(d, SegmentDistance(px, py, x + h * 0.08, headY + head * 1.8, x + h * 0.14, feet - h * 0.42, h * 0.03));
        if (cloak) {
            d = std::min(d, PolygonDistance(px, py, {{x - h * 0.07, headY + head * 1.2}, {x + h * 0.07, headY + head * 1.2},
                                                     {x + h * 0.2, feet - h * 0.08}, {x - h * 0.2, feet - h * 0.08}}));
        }
        if (beast) {
            d = std::min(d, PolygonDistance(px, py, {{x - head * 0.95, headY - head * 0.2}, {x - head * 0.75, headY - head * 2.0},
                                                     {x - head * 0.1, headY - head * 0.8}}));
            d = std::min(d, PolygonDistance(px, py, {{x + head * 0.95, headY - head * 0.2}, {x + head * 0.75, headY - head * 2.0},
                                                     {x + head * 0.1, headY - head * 0.8}}));
            for (int k = 0; k < 48; ++k) {
                double t = k / 47.0;
                double tx = x + h * (0.05 + 0.3 * t);
                double ty = feet - h * (0.45 - 0.25 * std::sin(t * kPi * 0.9) - 0.15 * t);
                d = std::min(d, CircleDistance(px, py, tx, ty, h * (0.035 + 0.04 * std::sin(t * kPi))));
            }
        }
        return d;
    };
    c.FillShape(shape, color, static_cast<int>(x - h * 0.6), static_cast<int>(feet - h * 1.3), static_cast<int>(x + h * 0.7),
                static_cast<int>(feet + 2));
}

void Tree(Canvas& c, double x, double ground, double h, Color trunk, Color leaves, Random& rng)
{
    double w = h * 0.035;
    c.FillShape([&](double px, double py) {
        double t = std::clamp((ground - py) / h, 0.0, 1.0);
        return BoxDistance(px, py, x + 6 * std::sin(t * 3.0), ground - h * 0.5, w * (1.3 - 0.6 * t), h * 0.5);
    }, trunk, static_cast<int>(x - w * 3 - 10), static_cast<int>(ground - h - 2), static_cast<int>(x + w * 3 + 10), static_cast<int>(ground + 2));
    for (int k = 0; k < 9; ++k) {
        double bx = x + rng.Range(-h * 0.22, h * 0.22);
        double by = ground - h * rng.Range(0.7, 1.0);
        double br = h * rng.Range(0.1, 0.17);
        c.FillShape([&](double px, double py) { return CircleDistance(px, py, bx, by, br); }, leaves,
                    static_cast<int>(bx - br - 2), static_cast<int>(by - br - 2), static_cast<int>(bx + br + 3), static_cast<int>(by + br + 3));
    }
}

// Horizontal bands of drifting mist.
void Mist(Canvas& c, uint32_t seed, double y0, double y1, Color color, float strength)
{
    Noise noise(seed);
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(H, static_cast<int>(y1)); ++y) {
        double band = std::sin(kPi * (y - y0) / (y1 - y0));
        for (int x = 0; x < W; ++x) {
            double n = noise.Fractal(x / 260.0, y / 60.0, 3);
            c.Blend(x, y, color, static_cast<float>(strength * band * std::clamp(n * 1.6 - 0.4, 0.0, 1.0)));
        }
    }
}

Canvas TwoMoons()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0B1235)}, {0.45f, Color::Hex(0x3B2A6B)}, {0.72f, Color::Hex(0xD9775A)}, {1.0f, Color::Hex(0xF2B66D)}});
    Random rng(1001);
    Stars(c, rng, 260, H * 0.6);
    Moon(c, 890, 170, 78, Color::Hex(0xF3E9D2), Color::Hex(0xF7D9A8), 11);
    Moon(c, 1070, 105, 34, Color::Hex(0x9FE3D8), Color::Hex(0x7FD6E0), 12);
    Ridge(c, 21, 520, 120, 420, Color::Hex(0x6B4A7A));
    Ridge(c, 22, 585, 90, 300, Color::Hex(0x412D57));
    Ridge(c, 23, 660, 70, 220, Color::Hex(0x1E1630));
    Figure(c, 470, 618, 58, Color::Hex(0x140E20), false, false);
    Figure(c, 505, 620, 50, Color::Hex(0x140E20), true, false);
    return c;
}

Canvas Forest()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0E2A24)}, {0.5f, Color::Hex(0x1F4A3A)}, {1.0f, Color::Hex(0x0A1612)}});
    for (int k = 0; k < 4; ++k) {
        double x0 = 250 + 260 * k;
        c.FillShape([&](double x, double y) {
            double cx = x0 + 0.45 * y;
            return std::abs(x - cx) - (30 + 0.08 * y);
        }, Color{0.85f, 0.95f, 0.7f, 0.07f});
    }
    Random rng(2002);
    Color layers[] = {Color::Hex(0x2C5B47), Color::Hex(0x1B3D30), Color::Hex(0x0D211A)};
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 7; ++k) {
            double x = rng.Range(-40, W + 40);
            double ground = 560 + layer * 70;
            double h = 380 + layer * 110 + rng.Range(-40, 40);
            Tree(c, x, ground, h, Mix(layers[layer], Color::Hex(0x000000), 0.2f), layers[layer], rng);
        }
        Mist(c, 30 + layer, 380 + layer * 90, 560 + layer * 90, Color::Hex(0xBFE8D8), 0.28f - layer * 0.06f);
    }
    c.FillBelow([](double x) { return 650 + 18 * std::sin(x / 90.0); }, Color::Hex(0x08130F));
    for (int k = 0; k < 22; ++k) {
        double x = rng.Range(40, W - 40);
        double y = rng.Range(640, 700);
        double r = rng.Range(4, 9);
        c.FillShape([&](double px, double py) { return EllipseDistance(px, py, x, y, r * 1.6, r); }, Color::Hex(0x8FF5E6),
                    static_cast<int>(x - 20), static_cast<int>(y - 12), static_cast<int>(x + 20), static_cast<int>(y + 12));
        c.Glow(x, y, r * 4, Color::Hex(0x6FFFE0), 0.35f);
    }
    return c;
}

Canvas Market()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x2B1B4A)}, {0.55f, Color::Hex(0xC4656A)}, {0.8f, Color::Hex(0xF0A868)}, {1.0f, Color::Hex(0xF6C98A)}});
    Random rng(3003);
    double x = -20;
    while (x < W) {
        double w = rng.Range(90, 170);
        double h = rng.Range(180, 330);
        double roof = rng.Range(40, 90);
        double x0 = x;
        c.FillShape([&](double px, double py) {
            double body = BoxDistance(px, py, x0 + w / 2, 520 - h / 2, w / 2, h / 2);
            double top = PolygonDistance(px, py, {{x0 - 8, 520 - h}, {x0 + w + 8, 520 - h}, {x0 + w / 2, 520 - h - roof}});
            return std::min(body, top);
        }, Color::Hex(0x3A2340), static_cast<int>(x0 - 10), static_cast<int>(520 - h - roof - 2), static_cast<int>(x0 + w + 10), 522);
        for (int wy = 0; wy < 3; ++wy) {
            if (rng.Chance(0.6)) {
                double cx = x0 + w * rng.Range(0.3, 0.7);
                double cy = 520 - h + 40 + wy * 60;
                if (cy < 470) {
                    c.FillShape([&](double px, double py) { return BoxDistance(px, py, cx, cy, 9, 13); }, Color::Hex(0xFFD27A),
                                static_cast<int>(cx - 12), static_cast<int>(cy - 16), static_cast<int>(cx + 12), static_cast<int>(cy + 16));
                    c.Glow(cx, cy, 22, Color::Hex(0xFFB050), 0.25f);
                }
            }
        }
        x += w - 6;
    }
    c.FillShape([](double, double py) { return 520 - py; }, Color::Hex(0x4A2A2A));
    const unsigned awnings[] = {0xD94F4F, 0x3F8FBF, 0xE6B94A, 0x6BAF5F, 0xB45FB0};
    for (int s = 0; s < 5; ++s) {
        double cx = 140 + s * 250;
        Color a = Color::Hex(awnings[s]);
        Color b = Color::Hex(0xF5EBDD);
        for (int stripe = 0; stripe < 8; ++stripe) {
            double sx = cx - 100 + stripe * 25;
            c.FillShape([&](double px, double py) {
                return PolygonDistance(px, py, {{sx, 470}, {sx + 25, 470}, {sx + 31, 520}, {sx + 6, 520}});
            }, stripe % 2 ? a : b, static_cast<int>(sx - 2), 468, static_cast<int>(sx + 34), 523);
        }
        c.FillShape([&](double px, double py) { return BoxDistance(px, py, cx, 590, 100, 55); }, Color::Hex(0x5C3A2E),
                    static_cast<int>(cx - 104), 530, static_cast<int>(cx + 104), 650);
        for (int k = 0; k < 7; ++k) {
            double gx = cx - 80 + k * 27;
            Color goods = Color::Hex(awnings[(s + k) % 5]);
            c.FillShape([&](double px, double py) { return CircleDistance(px, py, gx, 535, 11); }, goods,
                        static_cast<int>(gx - 14), 520, static_cast<int>(gx + 14), 550);
        }
    }
    for (int k = 0; k < 14; ++k) {
        double lx = 40 + k * 92;
        double ly = 400 + 25 * std::sin(k * 0.9);
        c.Glow(lx, ly, 18, Color::Hex(0xFFC060), 0.7f);
        c.FillShape([&](double px, double py) { return EllipseDistance(px, py, lx, ly, 7, 10); }, Color::Hex(0xFFE3A0),
                    static_cast<int>(lx - 10), static_cast<int>(ly - 13), static_cast<int>(lx + 10), static_cast<int>(ly + 13));
    }
    c.FillShape([](double px, double py) {
        return std::abs(py - (400 + 25 * std::sin((px - 40) / 92.0 * 0.9)) + 12) - 1.0;
    }, Color::Hex(0x2A1A20), 0, 350, W, 450);
    for (int k = 0; k < 16; ++k) {
        double fx = rng.Range(0, W);
        double fh = rng.Range(90, 130);
        Figure(c, fx, 720, fh, Color::Hex(0x1E1218), rng.Chance(0.35), rng.Chance(0.5));
    }
    return c;
}

Canvas BeastFolk()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x101833)}, {0.6f, Color::Hex(0x2D3A6B)}, {1.0f, Color::Hex(0x4E5D8F)}});
    Random rng(4004);
    Stars(c, rng, 200, H * 0.8);
    c.Glow(700, 330, 330, Color::Hex(0xF5E6C4), 0.35f);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 700, 330, 250); }, Color::Hex(0xF2E2BE), 440, 70, 960, 590);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 640, 270, 40); }, Color::Hex(0xE2D0A8), 590, 220, 690, 320);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 790, 420, 55); }, Color::Hex(0xE6D5AE), 730, 360, 850, 480);
    c.FillBelow([](double x) { return 560 + 0.0004 * (x - 700) * (x - 700) + 20 * std::sin(x / 70.0); }, Color::Hex(0x0D0F1E));
    Figure(c, 690, 566, 300, Color::Hex(0x0D0F1E), true, true);
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 610, 560, 560, 250, 5); }, Color::Hex(0x0D0F1E), 540, 240, 630, 570);
    c.Glow(560, 245, 16, Color::Hex(0x9FE8FF), 0.9f);
    return c;
}

Canvas Familiar()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x060B1A)}, {1.0f, Color::Hex(0x10233A)}});
    Random rng(5005);
    for (int k = 0; k < 10; ++k) {
        Tree(c, rng.Range(0, W), 720, rng.Range(500, 700), Color::Hex(0x081424), Color::Hex(0x0B1A2E), rng);
    }
    Mist(c, 55, 450, 720, Color::Hex(0x2A4A6A), 0.4f);
    double cx = 640;
    double cy = 340;
    c.Glow(cx, cy, 220, Color::Hex(0x3FA8FF), 0.35f);
    for (int side : {-1, 1}) {
        c.FillShape([&](double x, double y) {
            double wx = cx + side * 95;
            double ang = side * 0.5;
            double dx = (x - wx) * std::cos(ang) + (y - cy + 30) * std::sin(ang);
            double dy = -(x - wx) * std::sin(ang) + (y - cy + 30) * std::cos(ang);
            return EllipseDistance(dx, dy, 0, 0, 85, 32);
        }, Color{0.6f, 0.9f, 1.0f, 0.35f}, static_cast<int>(cx - 220), static_cast<int>(cy - 150), static_cast<int>(cx + 220), static_cast<int>(cy + 80));
    }
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx, cy, 62); }, Color::Hex(0xBFF3FF),
                static_cast<int>(cx - 70), static_cast<int>(cy - 70), static_cast<int>(cx + 70), static_cast<int>(cy + 70));
    c.Glow(cx, cy, 70, Color::Hex(0xFFFFFF), 0.8f);
    for (int side : {-1, 1}) {
        double ex = cx + side * 22;
        c.FillShape([&](double x, double y) { return EllipseDistance(x, y, ex, cy - 6, 8, 12); }, Color::Hex(0x16324A),
                    static_cast<int>(ex - 12), static_cast<int>(cy - 22), static_cast<int>(ex + 12), static_cast<int>(cy + 10));
    }
    c.FillShape([&](double x, double y) {
        double t = std::clamp((x - cx + 90) / 180.0, 0.0, 1.0);
        double ty = cy + 55 + 40 * t + 25 * std::sin(t * 2 * kPi);
        return std::abs(y - ty) - 14 * (1.0 - t);
    }, Color{0.75f, 0.95f, 1.0f, 0.6f}, static_cast<int>(cx - 100), static_cast<int>(cy + 20), static_cast<int>(cx + 100), static_cast<int>(cy + 140));
    for (int k = 0; k < 70; ++k) {
        double a = k * 0.47;
        double r = 90 + k * 3.2;
        double px = cx + r * std::cos(a);
        double py = cy + 0.6 * r * std::sin(a);
        c.Glow(px, py, rng.Range(1.5, 4.0), Color::Hex(0xCFF6FF), static_cast<float>(rng.Range(0.5, 1.0)));
    }
    return c;
}

Canvas Meal()
{
    Canvas c(W, H);
    Noise grain(606);
    c.Shade([&](double x, double y) {
        double plank = std::floor(y / 120.0);
        double g = grain.Fractal(x / 400.0, (y + plank * 37) / 18.0, 3);
        Color a = Color::Hex(0x6B4226);
        Color b = Color::Hex(0x8A5A36);
        Color col = Mix(a, b, static_cast<float>(g));
        if (std::fmod(y, 120.0) < 3.0) {
            col = Mix(col, Color::Hex(0x2E1A0E), 0.7f);
        }
        return col;
    });
    c.Glow(640, 360, 500, Color::Hex(0xFFD9A0), 0.25f);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 600, 370, 220); }, Color{0, 0, 0, 0.25f}, 370, 140, 850, 620);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 590, 360, 215); }, Color::Hex(0xEDE4D3), 370, 140, 810, 580);
    c.FillShape([](double x, double y) { return RingDistance(x, y, 590, 360, 170, 3); }, Color::Hex(0xCFC3AE), 410, 180, 770, 540);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 590, 360, 160); }, Color::Hex(0xA8552A), 425, 195, 755, 525);
    Random rng(6006);
    for (int k = 0; k < 26; ++k) {
        double a = rng.Range(0, 2 * kPi);
        double d = std::sqrt(rng.Uniform()) * 130;
        double x0 = 590 + d * std::cos(a);
        double y0 = 360 + d * std::sin(a);
        double r = rng.Range(10, 22);
        const unsigned colors[] = {0xE08A3C, 0x6FA84A, 0xD9C27A, 0x8C3B22};
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, x0, y0, r); }, Color::Hex(colors[k % 4]),
                    static_cast<int>(x0 - r - 2), static_cast<int>(y0 - r - 2), static_cast<int>(x0 + r + 3), static_cast<int>(y0 + r + 3));
        c.Glow(x0 - r * 0.3, y0 - r * 0.3, r * 0.3, Color::Hex(0xFFFFFF), 0.35f);
    }
    c.FillShape([](double x, double y) { return EllipseDistance(x, y, 1010, 250, 150, 80); }, Color::Hex(0xC98B45), 850, 160, 1170, 340);
    for (int k = 0; k < 4; ++k) {
        double sx = 920 + k * 55;
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, sx, 205, sx + 30, 290, 5); }, Color::Hex(0xE8C48A),
                    static_cast<int>(sx - 8), 195, static_cast<int>(sx + 40), 300);
    }
    const std::pair<double, double> fruit[] = {{980, 500}, {1060, 470}, {1040, 560}, {1130, 530}};
    const unsigned fruitColors[] = {0xB8324A, 0x7A3FA0, 0xD9A520, 0xB8324A};
    for (int k = 0; k < 4; ++k) {
        auto [fx, fy] = fruit[k];
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, fx, fy, 42); }, Color::Hex(fruitColors[k]),
                    static_cast<int>(fx - 45), static_cast<int>(fy - 45), static_cast<int>(fx + 45), static_cast<int>(fy + 45));
        c.Glow(fx - 14, fy - 14, 12, Color::Hex(0xFFFFFF), 0.5f);
    }
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 220, 250, 90); }, Color::Hex(0x4E6E8E), 125, 155, 315, 345);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 220, 250, 70); }, Color::Hex(0x8E3A2A), 145, 175, 295, 325);
    c.Glow(195, 225, 20, Color::Hex(0xFFFFFF), 0.35f);
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 160, 470, 330, 650, 9); }, Color::Hex(0xB9B9C4), 140, 450, 350, 670);
    return c;
}

Canvas Campfire()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x05081A)}, {0.7f, Color::Hex(0x121A3A)}, {1.0f, Color::Hex(0x1A1420)}});
    Noise band(707);
    Random rng(7007);
    for (int y = 0; y < 460; ++y) {
        for (int x = 0; x < W; ++x) {
            double along = (x + y * 0.8) / 900.0;
            double off = (y - 460 + x * 0.35) / 90.0;
            double n = band.Fractal(along * 3, off * 2, 4);
            float k = static_cast<float>(std::exp(-off * off * 0.5) * n * 0.35);
            c.AddLight(x, y, Color::Hex(0x8C9CFF), k);
        }
    }
    Stars(c, rng, 380, 460);
    Ridge(c, 71, 500, 60, 300, Color::Hex(0x0B0A14));
    c.FillBelow([](double) { return 520.0; }, Color::Hex(0x15100E));
    c.Glow(640, 560, 260, Color::Hex(0xFF7A2A), 0.5f);
    for (int k = 0; k < 3; ++k) {
        double a = -0.5 + k * 0.5;
        c.FillShape([&](double x, double y) {
            return SegmentDistance(x, y, 640 - 120 * std::cos(a), 620 + 20 * std::sin(a), 640 + 120 * std::cos(a), 610 - 20 * std::sin(a), 14);
        }, Color::Hex(0x3A2414), 500, 570, 780, 660);
    }
    auto flame = [](double x, double y, double cx, double base, double w, double h) {
        double t = std::clamp((base - y) / h, 0.0, 1.0);
        double half = w * std::sin(kPi * std::pow(1.0 - t, 0.6)) * (1.0 - t * 0.3);
        double sway = 12 * std::sin(t * 5.0) * t;
        return std::max(std::abs(x - cx - sway) - half, std::max(y - base, base - h - y));
    };
    const std::tuple<double, double, double, unsigned> flames[] = {
        {640, 70, 230, 0xE8441A}, {615, 40, 170, 0xF27B1F}, {668, 38, 150, 0xF5A623}, {642, 28, 110, 0xFFE08A}};
    for (auto [fx, fw, fh, col] : flames) {
        c.FillShape([&, fx, fw, fh](double x, double y) { return flame(x, y, fx, 610, fw, fh); }, Color::Hex(col), 540, 360, 740, 612);
    }
    for (int k = 0; k < 40; ++k) {
        double sx = 640 + rng.Range(-120, 120);
        double sy = 600 - rng.Range(120, 420);
        c.Glow(sx, sy, rng.Range(1.5, 3.0), Color::Hex(0xFFB050), static_cast<float>(rng.Range(0.5, 1.0)));
    }
    Figure(c, 400, 640, 150, Color::Hex(0x0C0808), false, true);
    Figure(c, 880, 640, 135, Color::Hex(0x0C0808), true, false);
    return c;
}

Canvas CliffCity()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x4A6FA5)}, {0.45f, Color::Hex(0xF2B880)}, {0.62f, Color::Hex(0xFBD9A0)}, {1.0f, Color::Hex(0x8FA9C9)}});
    c.Glow(300, 400, 200, Color::Hex(0xFFE9B0), 0.7f);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 300, 400, 60); }, Color::Hex(0xFFF3D0), 230, 330, 370, 470);
    Ridge(c, 81, 470, 60, 260, Color::Hex(0xB8A6C8));
    c.FillShape([](double x, double y) {
        return PolygonDistance(x, y, {{620, 720}, {690, 380}, {760, 330}, {1100, 320}, {1180, 390}, {1280, 420}, {1280, 720}});
    }, Color::Hex(0x5C4A6E));
    Random rng(8008);
    for (int k = 0; k < 12; ++k) {
        double tx = 720 + k * 38 + rng.Range(-8, 8);
        double th = rng.Range(60, 200);
        double tw = rng.Range(12, 22);
        double base = 335;
        c.FillShape([&](double x, double y) {
            double body = BoxDistance(x, y, tx, base - th / 2, tw, th / 2);
            double spire = PolygonDistance(x, y, {{tx - tw - 4, base - th}, {tx + tw + 4, base - th}, {tx, base - th - tw * 2.5}});
            return std::min(body, spire);
        }, Color::Hex(0xE8D6E6), static_cast<int>(tx - tw - 6), static_cast<int>(base - th - tw * 2.5 - 2), static_cast<int>(tx + tw + 6),
                    static_cast<int>(base + 2));
        for (int wdw = 0; wdw < 3; ++wdw) {
            double wy = base - th * (0.25 + 0.25 * wdw);
            c.FillShape([&](double x, double y) { return BoxDistance(x, y, tx, wy, 3, 6); }, Color::Hex(0xF7B75E),
                        static_cast<int>(tx - 5), static_cast<int>(wy - 8), static_cast<int>(tx + 5), static_cast<int>(wy + 8));
        }
    }
    c.FillShape([](double x, double y) { return std::abs(x - 1000 - 6 * std::sin(y / 30.0)) - 10 + 0 * y; }, Color{0.85f, 0.93f, 1.0f, 0.7f}, 980, 330, 1020, 720);
    c.FillBelow([](double x) { return 640 + 10 * std::sin(x / 50.0); }, Color::Hex(0x3E5C84));
    for (int k = 0; k < 9; ++k) {
        double bx = rng.Range(350, 650);
        double by = rng.Range(120, 300);
        double s = rng.Range(8, 15);
        c.FillShape([&](double x, double y) {
            return std::min(SegmentDistance(x, y, bx - s, by - s * 0.4, bx, by, 1.5), SegmentDistance(x, y, bx, by, bx + s, by - s * 0.4, 1.5));
        }, Color::Hex(0x3A3050), static_cast<int>(bx - s - 3), static_cast<int>(by - s - 3), static_cast<int>(bx + s + 3), static_cast<int>(by + 3));
    }
    return c;
}

Canvas MagicCircle()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0A0618)}, {1.0f, Color::Hex(0x1C1030)}});
    const double cx = 640;
    const double cy = 470;
    auto ring = [&](double r, double hw, Color col) {
        c.FillShape([&](double x, double y) { return RingDistance(x, (y - cy) * 2.6 + cy, cx, cy, r, hw * 2.0) / 2.0; }, col);
    };
    c.Glow(cx, cy, 330, Color::Hex(0x7A3CFF), 0.35f);
    ring(300, 4, Color::Hex(0xC9A6FF));
    ring(270, 2, Color::Hex(0xE9D8FF));
    ring(180, 3, Color::Hex(0xC9A6FF));
    for (int k = 0; k < 36; ++k) {
        double a = k * 2 * kPi / 36;
        double rx = cx + 285 * std::cos(a);
        double ry = cy + 285 * std::sin(a) / 2.6;
        double len = (k % 3 == 0) ? 10 : 5;
        c.FillShape([&](double x, double y) {
            return SegmentDistance(x, y, rx - len * std::sin(a), ry, rx + len * std::sin(a) * 0.3, ry - len * 0.6, 1.6);
        }, Color::Hex(0xF2E6FF), static_cast<int>(rx - 14), static_cast<int>(ry - 14), static_cast<int>(rx + 14), static_cast<int>(ry + 14));
    }
    for (int k = 0; k < 5; ++k) {
        double a0 = -kPi / 2 + k * 4 * kPi / 5;
        double a1 = -kPi / 2 + (k + 1) * 4 * kPi / 5;
        double ax = cx + 180 * std::cos(a0);
        double ay = cy + 180 * std::sin(a0) / 2.6;
        double bx = cx + 180 * std::cos(a1);
        double by = cy + 180 * std::sin(a1) / 2.6;
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by, 2.5); }, Color::Hex(0xE0C8FF), 440, 380, 840, 560);
    }
    c.FillShape([&](double x, double y) {
        double half = 150 * (0.3 + 0.7 * std::clamp(y / cy, 0.0, 1.0));
        return std::max(std::abs(x - cx) - half, y - cy);
    }, Color{0.75f, 0.6f, 1.0f, 0.18f});
    Random rng(9009);
    for (int k = 0; k < 90; ++k) {
        double px = cx + rng.Range(-140, 140);
        double py = rng.Range(40, cy);
        c.Glow(px, py, rng.Range(1.5, 3.5), Color::Hex(0xE6D6FF), static_cast<float>(rng.Range(0.4, 1.0)));
    }
    Figure(c, cx, cy + 10, 150, Color::Hex(0x120A20), false, true);
    return c;
}

Canvas StormBeast()
{
    Canvas c(W, H);
    Noise clouds(1010);
    c.Shade([&](double x, double y) {
        double n = clouds.Fractal(x / 300.0, y / 160.0, 5);
        Color dark = Color::Hex(0x0E1118);
        Color light = Color::Hex(0x4A5468);
        return Mix(dark, light, static_cast<float>(std::clamp((n - 0.3) * 1.6, 0.0, 1.0) * (1.0 - y / H * 0.6)));
    });
    Points bolt{{880, 0}};
    Random rng(1011);
    double bx = 880;
    for (double by = 0; by < 380; by += 38) {
        bx += rng.Range(-40, 30);
        bolt.push_back({bx, by + 38});
    }
    c.Glow(bolt.back().first, 380, 160, Color::Hex(0xA8C8FF), 0.4f);
    for (size_t k = 1; k < bolt.size(); ++k) {
        auto [ax, ay] = bolt[k - 1];
        auto [qx, qy] = bolt[k];
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, ax, ay, qx, qy, 3.0); }, Color::Hex(0xF0F6FF),
                    static_cast<int>(std::min(ax, qx) - 8), static_cast<int>(ay - 8), static_cast<int>(std::max(ax, qx) + 8), static_cast<int>(qy + 8));
        c.Glow((ax + qx) / 2, (ay + qy) / 2, 30, Color::Hex(0xB8D0FF), 0.25f);
    }
    c.FillShape([](double x, double y) {
        double body = EllipseDistance(x, y, 560, 460, 240, 110);
        double chest = EllipseDistance(x, y, 380, 430, 120, 110);
        double head = EllipseDistance(x, y, 260, 400, 80, 62);
        double snout = EllipseDistance(x, y, 185, 425, 60, 32);
        double hornL = SegmentDistance(x, y, 270, 350, 330, 250, 12);
        double hornR = SegmentDistance(x, y, 240, 350, 250, 255, 10);
        double tail = SegmentDistance(x, y, 780, 440, 900, 360, 16);
        double legs = std::min({SegmentDistance(x, y, 340, 500, 330, 640, 36), SegmentDistance(x, y, 450, 520, 460, 640, 32),
                                SegmentDistance(x, y, 650, 520, 640, 640, 32), SegmentDistance(x, y, 740, 500, 760, 640, 34)});
        double mane = 1e9;
        for (int k = 0; k < 9; ++k) {
            double mx = 300 + k * 55;
            double my = 330 + 0.0009 * (mx - 480) * (mx - 480) * 1.2;
            mane = std::min(mane, PolygonDistance(x, y, {{mx - 30, my + 40}, {mx + 10, my - 45}, {mx + 30, my + 40}}));
        }
        return std::min({body, chest, head, snout, hornL, hornR, tail, legs, mane});
    }, Color::Hex(0x07080C));
    c.FillBelow([](double x) { return 620 + 0.00025 * (x - 520) * (x - 520); }, Color::Hex(0x07080C));
    for (double ex : {225.0, 270.0}) {
        c.Glow(ex, 388, 14, Color::Hex(0xFF3A1A), 0.9f);
        c.FillShape([&](double x, double y) { return EllipseDistance(x, y, ex, 388, 9, 5); }, Color::Hex(0xFFB080),
                    static_cast<int>(ex - 12), 380, static_cast<int>(ex + 12), 396);
    }
    for (int k = 0; k < 400; ++k) {
        double rx = rng.Range(0, W);
        double ry = rng.Range(0, H);
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, rx, ry, rx - 6, ry + 22, 0.6); }, Color{0.7f, 0.75f, 0.85f, 0.35f},
                    static_cast<int>(rx - 9), static_cast<int>(ry - 2), static_cast<int>(rx + 3), static_cast<int>(ry + 25));
    }
    return c;
}

Canvas HerosLight()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x1A1430)}, {0.6f, Color::Hex(0x2E2040)}, {1.0f, Color::Hex(0x160E18)}});
    const double cx = 640;
    for (int k = 0; k < 24; ++k) {
        double a = k * 2 * kPi / 24;
        c.FillShape([&](double x, double y) {
            double dx = x - cx;
            double dy = y - 300;
            double ang = std::atan2(dy, dx) - a;
            ang = std::remainder(ang, 2 * kPi);
            return std::abs(ang) * std::hypot(dx, dy) - 6 - 0.02 * std::hypot(dx, dy);
        }, Color{1.0f, 0.9f, 0.6f, 0.12f});
    }
    c.FillShape([&](double x, double) { return std::abs(x - cx) - 70; }, Color{1.0f, 0.95f, 0.75f, 0.25f});
    c.FillShape([&](double x, double) { return std::abs(x - cx) - 25; }, Color{1.0f, 0.98f, 0.9f, 0.35f});
    c.Glow(cx, 300, 180, Color::Hex(0xFFF0C0), 0.6f);
    Ridge(c, 1111, 620, 50, 200, Color::Hex(0x0C0810));
    Figure(c, cx, 610, 200, Color::Hex(0x0C0810), false, true);
    c.FillShape([&](double x, double y) { return SegmentDistance(x, y, cx + 12, 462, cx + 30, 400, 7); }, Color::Hex(0x0C0810), 640, 390, 680, 475);
    c.FillShape([&](double x, double y) { return SegmentDistance(x, y, cx + 16, 404, cx + 44, 396, 4); }, Color::Hex(0x0C0810), 645, 385, 695, 415);
    c.FillShape([&](double x, double y) { return SegmentDistance(x, y, cx + 30, 398, cx + 45, 190, 5); }, Color::Hex(0xFFFBEA), 660, 180, 700, 410);
    c.Glow(cx + 45, 190, 30, Color::Hex(0xFFFFFF), 0.9f);
    Random rng(1112);
    for (int k = 0; k < 120; ++k) {
        double px = cx + rng.Range(-300, 300) * rng.Uniform();
        double py = rng.Range(80, 620);
        c.Glow(px, py, rng.Range(1.5, 3.5), Color::Hex(0xFFE9A8), static_cast<float>(rng.Range(0.4, 1.0)));
    }
    return c;
}

Canvas Homecoming()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x3A4E8C)}, {0.35f, Color::Hex(0xB98AB8)}, {0.5f, Color::Hex(0xFFC79A)}, {0.52f, Color::Hex(0x6E7FB0)}, {1.0f, Color::Hex(0x1E2A50)}});
    c.Glow(640, 370, 260, Color::Hex(0xFFD6A0), 0.6f);
    c.FillShape([](double x, double y) { return std::max(CircleDistance(x, y, 640, 372, 70), y - 372); }, Color::Hex(0xFFEBC8), 560, 290, 720, 374);
    Moon(c, 250, 120, 40, Color{0.95f, 0.92f, 0.85f, 0.5f}, Color::Hex(0xFFFFFF), 121);
    Moon(c, 330, 90, 18, Color{0.7f, 0.95f, 0.9f, 0.5f}, Color::Hex(0xFFFFFF), 122);
    Random rng(1212);
    for (int k = 0; k < 40; ++k) {
        double y = 380 + k * k * 0.2;
        double half = 90 - k * 1.5 + rng.Range(-10, 10);
        if (half <= 4 || y > H) {
            continue;
        }
        double x = 640 + rng.Range(-15, 15);
        c.FillShape([&](double px, double py) { return BoxDistance(px, py, x, y, half, 1.5); }, Color{1.0f, 0.88f, 0.7f, 0.6f},
                    static_cast<int>(x - half - 2), static_cast<int>(y - 4), static_cast<int>(x + half + 2), static_cast<int>(y + 4));
    }
    c.FillShape([](double x, double y) { return PolygonDistance(x, y, {{0, 560}, {500, 610}, {900, 720}, {0, 720}}); }, Color::Hex(0x1A1428));
    const double px = 280;
    const double py = 560;
    c.Glow(px, py - 90, 120, Color::Hex(0x8FE0FF), 0.45f);
    c.FillShape([&](double x, double y) { return RingDistance(x, (y - (py - 90)) * 0.55 + (py - 90), px, py - 90, 55, 4); }, Color::Hex(0xCFF4FF), 210, 355, 350, 575);
    Figure(c, 430, 600, 110, Color::Hex(0x100C18), false, false);
    Figure(c, 470, 603, 96, Color::Hex(0x100C18), true, false);
    return c;
}

}  // namespace

Canvas PaintPicture(int id)
{
    switch (id) {
    case 1: return TwoMoons();
    case 2: return Forest();
    case 3: return Market();
    case 4: return BeastFolk();
    case 5: return Familiar();
    case 6: return Meal();
    case 7: return Campfire();
    case 8: return CliffCity();
    case 9: return MagicCircle();
    case 10: return StormBeast();
    case 11: return HerosLight();
    case 12: return Homecoming();
    default: throw std::out_of_range("no picture " + std::to_string(id));
    }
}

}  // namespace AssetGen

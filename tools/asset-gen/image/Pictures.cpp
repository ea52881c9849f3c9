/*
 * Paints twelve scenes, one per id, each on its own W by H canvas. A painter lays a gradient or
 * shader first and then works from far to near, because later fills cover earlier ones and Glow
 * only adds light. The helpers at the top draw recurring motifs, and Person describes a figure as
 * one signed distance that Paint fills. Seeded Random and Noise objects make the pictures
 * repeatable; an extra draw from a shared generator shifts what is drawn from it afterwards. Many
 * fill boxes are hand-set limits, so a shape that grows may need its box widened too.
 */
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

// Scatters tiny glows over the sky. The second factor on y pulls stars upwards, so they thin out
// towards yMax: a draw of 300 times 0.5 lands on row 150. Stars add light and leave no hard edge,
// and whatever opaque shape is painted later hides them.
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
    // Sampling the noise along one fixed row turns it into a curve. Fractal stays in 0 to 1, so
    // the line runs between base - amplitude and base: 460 and 90 keep it between rows 370 and
    // 460. Scale is the width in pixels of one cell of the coarsest octave.
    c.FillBelow([&](double x) { return base - amplitude * noise.Fractal(x / scale, 0.5, 4); }, color);
}

// Draws the halo first, then the disc, then six craters from its own seed. Because the seed is
// private, a moon takes nothing from the scene's generator, and its craters stay put when the rest
// of the scene changes.
void Moon(Canvas& c, double cx, double cy, double r, Color body, Color glow, uint32_t seed)
{
    c.Glow(cx, cy, r * 2.2, glow, 0.35f);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx, cy, r); }, body, static_cast<int>(cx - r - 2),
                static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3), static_cast<int>(cy + r + 3));
    Random rng(seed);
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * kPi);
        // Centres lie within 0.6 r and crater radii reach at most 0.2 r, so the farthest rim is at
        // 0.8 r and no crater spills over the moon's edge.
        double d = rng.Range(0, r * 0.6);
        double cr = rng.Range(r * 0.08, r * 0.2);
        double x0 = cx + d * std::cos(a);
        double y0 = cy + d * std::sin(a);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, x0, y0, cr); },
                    Fade(Mix(body, Color{0, 0, 0, 1}, 0.18f), 0.6f), static_cast<int>(x0 - cr - 2),
                    static_cast<int>(y0 - cr - 2), static_cast<int>(x0 + cr + 3), static_cast<int>(y0 + cr + 3));
    }
}

// Draws a tapering trunk and nine leaf discs over its top. Each disc takes three draws from the
// caller's generator, so changing their number moves whatever the caller places next.
void Tree(Canvas& c, double x, double ground, double h, Color trunk, Color leaves, Random& rng)
{
    double w = h * 0.035;
    c.FillShape(
        [&](double px, double py) {
            // t runs from 0 at the ground to 1 at the top. It shrinks the half-width from 1.3 w to
            // 0.7 w and bends the centre line by up to 6 pixels, so the box is a slightly
            // different one on each row and the distance is approximate.
            double t = std::clamp((ground - py) / h, 0.0, 1.0);
            return BoxDistance(px, py, x + 6 * std::sin(t * 3.0), ground - h * 0.5, w * (1.3 - 0.6 * t), h * 0.5);
        },
        trunk, static_cast<int>(x - w * 3 - 10), static_cast<int>(ground - h - 2), static_cast<int>(x + w * 3 + 10),
        static_cast<int>(ground + 2));
    for (int k = 0; k < 9; ++k) {
        double bx = x + rng.Range(-h * 0.22, h * 0.22);
        double by = ground - h * rng.Range(0.7, 1.0);
        double br = h * rng.Range(0.1, 0.17);
        c.FillShape([&](double px, double py) { return CircleDistance(px, py, bx, by, br); }, leaves,
                    static_cast<int>(bx - br - 2), static_cast<int>(by - br - 2), static_cast<int>(bx + br + 3),
                    static_cast<int>(by + br + 3));
    }
}

// Horizontal bands of drifting mist.
void Mist(Canvas& c, uint32_t seed, double y0, double y1, Color color, float strength)
{
    Noise noise(seed);
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(H, static_cast<int>(y1)); ++y) {
        // A half sine across the band gives 0 at y0, 1 midway and 0 at y1, so the mist has no hard
        // upper or lower edge. The unclamped y0 and y1 are used, which keeps the shape right when
        // part of the band is off the canvas.
        double band = std::sin(kPi * (y - y0) / (y1 - y0));
        for (int x = 0; x < W; ++x) {
            double n = noise.Fractal(x / 260.0, y / 60.0, 3);
            // Noise of 0.25 or less leaves a clear gap and 0.875 or more gives full mist. Dividing
            // x by 260 but y by 60 stretches the patches sideways.
            c.Blend(x, y, color, static_cast<float>(strength * band * std::clamp(n * 1.6 - 0.4, 0.0, 1.0)));
        }
    }
}

// Selects what Distance adds to the head. Fox and Wolf share their ears, Wolf also gets a snout,
// and Bear enlarges the head as well.
enum class Ears { None, Fox, Rabbit, Wolf, Owl, Bear };
enum class Hat { None, Plumed, Wide };

// A standing person of the story, seen from afar or close: head, body, arms and
// legs, and what makes each of the folk of this world recognisable (ears, snout,
// tail, cloak, hat). `bulk` widens the body (a bear is broad).
struct Person {
    // Horizontal centre of the figure. The scenes fill these fields by position, as in Person{640,
    // 560, 380, Ears::Bear, ...}, so a new field belongs at the end and the order must not change.
    double X = 0;
    // Row the figure stands on. Since y grows downwards, parts of the body sit at Feet minus a
    // share of Height.
    double Feet = 0;
    double Height = 100;
    Ears Kind = Ears::None;
    bool Tail = false;
    bool Cloak = false;
    Hat Headwear = Hat::None;
    double Bulk = 1.0;
    bool ArmsUp = false;

    // Gives 11 for a person 100 tall and 13.75 for a bear.
    double HeadRadius() const { return Height * 0.11 * (Kind == Ears::Bear ? 1.25 : 1.0); }
    // Puts the crown of the head exactly Height above Feet, whatever the head's radius.
    double HeadY() const { return Feet - Height + HeadRadius(); }

    // Joins the body parts with min into one silhouette. Filling that once matters for translucent
    // colours: parts painted one by one would show denser patches where they overlap.
    double Distance(double px, double py) const
    {
        const double h = Height;
        const double head = HeadRadius();
        const double headY = HeadY();
        const double w = Bulk;
        double d = CircleDistance(px, py, X, headY, head);
        d = std::min(d, SegmentDistance(px, py, X, headY + head * 1.5, X, Feet - h * 0.45, h * 0.09 * w));
        d = std::min(d,
                     SegmentDistance(px, py, X - h * 0.04 * w, Feet - h * 0.45, X - h * 0.07 * w, Feet, h * 0.045 * w));
        d = std::min(d,
                     SegmentDistance(px, py, X + h * 0.04 * w, Feet - h * 0.45, X + h * 0.07 * w, Feet, h * 0.045 * w));
        double shoulder = headY + head * 1.8;
        // Raised hands end 1.2 head radii above the head's centre; lowered ones hang to 0.42 of
        // the height above the feet. Both start at the same shoulder height.
        if (ArmsUp) {
            d = std::min(
                d, SegmentDistance(px, py, X - h * 0.08 * w, shoulder, X - h * 0.2, headY - head * 1.2, h * 0.03));
            d = std::min(
                d, SegmentDistance(px, py, X + h * 0.08 * w, shoulder, X + h * 0.2, headY - head * 1.2, h * 0.03));
        } else {
            d = std::min(d, SegmentDistance(px, py, X - h * 0.08 * w, shoulder, X - h * 0.14 * w, Feet - h * 0.42,
                                            h * 0.03 * w));
            d = std::min(d, SegmentDistance(px, py, X + h * 0.08 * w, shoulder, X + h * 0.14 * w, Feet - h * 0.42,
                                            h * 0.03 * w));
        }
        if (Cloak) {
            d = std::min(d, PolygonDistance(px, py,
                                            {{X - h * 0.07 * w, headY + head * 1.2},
                                             {X + h * 0.07 * w, headY + head * 1.2},
                                             {X + h * 0.2 * w, Feet - h * 0.08},
                                             {X - h * 0.2 * w, Feet - h * 0.08}}));
        }
        switch (Kind) {
        case Ears::Fox:
        case Ears::Wolf:
            d = std::min(d, PolygonDistance(px, py,
                                            {{X - head * 0.95, headY - head * 0.2},
                                             {X - head * 0.75, headY - head * 2.0},
                                             {X - head * 0.1, headY - head * 0.8}}));
            d = std::min(d, PolygonDistance(px, py,
                                            {{X + head * 0.95, headY - head * 0.2},
                                             {X + head * 0.75, headY - head * 2.0},
                                             {X + head * 0.1, headY - head * 0.8}}));
            // The snout is added on the left side only, so a wolf figure faces left.
            if (Kind == Ears::Wolf) {
                d = std::min(d, EllipseDistance(px, py, X - head * 1.0, headY + head * 0.35, head * 0.8, head * 0.45));
            }
            break;
        case Ears::Rabbit:
            for (int side : {-1, 1}) {
                double ex = X + side * head * 0.45;
                double ey = headY - head * 2.1;
                double ang = side * 0.18;
                // Rotates the sample point into the ear's own frame, where the ear is an upright
                // ellipse. The sign of side mirrors the angle, so both ears lean outwards by 0.18
                // radians.
                double dx = (px - ex) * std::cos(ang) + (py - ey) * std::sin(ang);
                double dy = -(px - ex) * std::sin(ang) + (py - ey) * std::cos(ang);
                d = std::min(d, EllipseDistance(dx, dy, 0, 0, head * 0.35, head * 1.5));
            }
            break;
        case Ears::Owl:
            for (int side : {-1, 1}) {
                d = std::min(d, PolygonDistance(px, py,
                                                {{X + side * head * 0.3, headY - head * 0.8},
                                                 {X + side * head * 1.25, headY - head * 1.45},
                                                 {X + side * head * 0.95, headY - head * 0.25}}));
            }
            break;
        case Ears::Bear:
            for (int side : {-1, 1}) {
                d = std::min(d, CircleDistance(px, py, X + side * head * 0.8, headY - head * 0.8, head * 0.4));
            }
            break;
        case Ears::None:
            break;
        }
        if (Tail) {
            // A chain of 48 discs forms the curved tail on the right, with radii from 0.035 h at
            // the ends to 0.075 h in the middle. The whole chain is measured for every sampled
            // pixel, which makes the tail the costliest part of a figure.
            for (int k = 0; k < 48; ++k) {
                double t = k / 47.0;
                double tx = X + h * (0.05 + 0.3 * t);
                double ty = Feet - h * (0.45 - 0.25 * std::sin(t * kPi * 0.9) - 0.15 * t);
                d = std::min(d, CircleDistance(px, py, tx, ty, h * (0.035 + 0.04 * std::sin(t * kPi))));
            }
        }
        return d;
    }

    // The hat alone, drawn on top in its own colour.
    double HatDistance(double px, double py) const
    {
        const double head = HeadRadius();
        const double top = HeadY() - head * 0.75;
        switch (Headwear) {
        case Hat::Plumed:
            return std::min(EllipseDistance(px, py, X, top, head * 1.9, head * 0.28),
                            BoxDistance(px, py, X, top - head * 0.45, head * 0.95, head * 0.5));
        case Hat::Wide:
            return std::min(EllipseDistance(px, py, X, top, head * 2.3, head * 0.3),
                            EllipseDistance(px, py, X, top - head * 0.35, head * 1.0, head * 0.6));
        case Hat::None:
            break;
        }
        // Far enough outside that FillShape would give it no coverage.
        return 1e9;
    }
};

// Fills a figure in one colour, then its hat on top. A hat colour with zero alpha, the default,
// means the body's colour is used.
void Paint(Canvas& c, const Person& p, Color body, Color hat = Color{0, 0, 0, 0})
{
    // The box leaves room for arms, tail and ears: a rabbit's ears, the tallest, reach just under
    // 1.29 heights above the feet, within the 1.4 allowed. The bottom edge cuts the rounded leg
    // ends flat two pixels below Feet.
    int x0 = static_cast<int>(p.X - p.Height * 0.7);
    int x1 = static_cast<int>(p.X + p.Height * 0.7);
    int y0 = static_cast<int>(p.Feet - p.Height * 1.4);
    int y1 = static_cast<int>(p.Feet + 2);
    c.FillShape([&](double x, double y) { return p.Distance(x, y); }, body, x0, y0, x1, y1);
    if (p.Headwear != Hat::None) {
        c.FillShape([&](double x, double y) { return p.HatDistance(x, y); }, hat.A > 0 ? hat : body, x0, y0, x1, y1);
    }
}

// A person drawn as light: a glow around the shape, a bright body and a brighter core.
void PaintLuminous(Canvas& c, const Person& p, Color light, Color core)
{
    Random rng(static_cast<uint64_t>(p.X * 31 + p.Height));
    // Sixty weak glows up the whole height overlap into a halo that follows the body, where a
    // single strong one would look round.
    for (int k = 0; k < 60; ++k) {
        double gy = p.Feet - p.Height * rng.Uniform();
        double gx = p.X + rng.Range(-0.15, 0.15) * p.Height;
        c.Glow(gx, gy, p.Height * 0.12, light, 0.08f);
    }
    Paint(c, p, light);
    // The core is 2 per cent shorter, 55 per cent as bulky and raised by 1 per cent of the height.
    // At 380 tall it starts 3.8 pixels inside the head's top and above the feet, so a rim of the
    // outer light remains.
    Person inner = p;
    inner.Height *= 0.98;
    inner.Bulk *= 0.55;
    inner.Feet -= p.Height * 0.01;
    Paint(c, inner, core);
}

void Shelves(Canvas& c, Random& rng, double top, double bottom)
{
    const unsigned spines[] = {0x7A2E2E, 0x2E4A7A, 0x3E6B3A, 0x8A6A2A, 0x5A2E6A, 0x6A4A3A};
    // Shelves repeat every 110 pixels, and a row is drawn only if 90 pixels remain. From 20 to 520
    // that gives rows at 20, 130, 240 and 350.
    for (double y = top; y + 90 <= bottom; y += 110) {
        c.FillShape([&](double px, double py) { return BoxDistance(px, py, W / 2.0, y + 96, W / 2.0, 7); },
                    Color::Hex(0x3A2418), 0, static_cast<int>(y + 86), W, static_cast<int>(y + 106));
        double x = rng.Range(0, 12);
        while (x < W) {
            double bw = rng.Range(14, 30);
            double bh = rng.Range(60, 86);
            Color col = Mix(Color::Hex(spines[rng.Below(6)]), Color::Hex(0x1A1008), 0.35f);
            double bx = x;
            // Books end at y + 89, exactly the upper edge of the board centred on y + 96 with
            // half-height 7, so they stand on it whatever their height.
            c.FillShape(
                [&](double px, double py) {
                    return BoxDistance(px, py, bx + bw / 2, y + 89 - bh / 2, bw / 2 - 1, bh / 2);
                },
                col, static_cast<int>(bx), static_cast<int>(y + 86 - bh), static_cast<int>(bx + bw + 1),
                static_cast<int>(y + 90));
            x += bw + rng.Range(0, 3);
        }
    }
}

void Turnip(Canvas& c, double cx, double cy, double r)
{
    for (int k = -2; k <= 2; ++k) {
        double a = -kPi / 2 + k * 0.3;
        c.FillShape(
            [&](double x, double y) {
                return SegmentDistance(x, y, cx, cy - r * 0.8, cx + r * 1.3 * std::cos(a),
                                       cy - r * 0.8 + r * 1.3 * std::sin(a), r * 0.12);
            },
            Color::Hex(0x4E9A3A), static_cast<int>(cx - r * 2), static_cast<int>(cy - r * 2.4),
            static_cast<int>(cx + r * 2), static_cast<int>(cy));
    }
    // Disc and root tip as one shape, so the coloured passes below can cut it without a seam
    // between them.
    auto bulb = [&](double x, double y) {
        double d = CircleDistance(x, y, cx, cy, r);
        return std::min(
            d, PolygonDistance(x, y, {{cx - r * 0.5, cy + r * 0.7}, {cx + r * 0.5, cy + r * 0.7}, {cx, cy + r * 1.8}}));
    };
    int x0 = static_cast<int>(cx - r - 2);
    int x1 = static_cast<int>(cx + r + 2);
    c.FillShape(bulb, Color::Hex(0xF2EEE6), x0, static_cast<int>(cy - r - 2), x1, static_cast<int>(cy + r * 1.9));
    // Taking max with a half-plane keeps only part of the bulb: this pass keeps rows below cy -
    // 0.1 r and the next the rows above cy - 0.15 r, leaving a thin strip of the first fill
    // between.
    c.FillShape([&](double x, double y) { return std::max(bulb(x, y), cy - r * 0.1 - y); }, Color::Hex(0xF4F0EA), x0,
                static_cast<int>(cy - r - 2), x1, static_cast<int>(cy + r * 1.9));
    c.FillShape([&](double x, double y) { return std::max(bulb(x, y), y - (cy - r * 0.15)); }, Color::Hex(0x9A4FA8), x0,
                static_cast<int>(cy - r - 2), x1, static_cast<int>(cy + 2));
}
void VioletField(Canvas& c, double base)
{
    // The ridges go from far to near, each lower, darker and flatter than the last, and each
    // covers the foot of the one behind.
    Ridge(c, 21, base - 40, 90, 420, Color::Hex(0x5E3F7A));
    Ridge(c, 22, base + 30, 60, 300, Color::Hex(0x452C62));
    Ridge(c, 23, base + 100, 40, 220, Color::Hex(0x2A1A40));
    Random rng(24);
    for (int k = 0; k < 700; ++k) {
        double x = rng.Range(0, W);
        // Blades root between base + 120 and ten pixels past the bottom edge, so the foreground
        // doesn't end in a bare strip.
        double y = base + 120 + rng.Range(0, H - base - 110);
        double len = rng.Range(10, 30) * (y / H);
        double lean = rng.Range(-6, 6);
        c.FillShape([&](double px, double py) { return SegmentDistance(px, py, x, y, x + lean, y - len, 0.9); },
                    Color::Hex(0x7A52A0, 0.8f), static_cast<int>(x - 8), static_cast<int>(y - len - 2),
                    static_cast<int>(x + 8), static_cast<int>(y + 2));
    }
}

// 1: the violet field under two moons, the first night.
Canvas TwoMoons()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0B1235)},
                        {0.5f, Color::Hex(0x2E2466)},
                        {0.75f, Color::Hex(0x6A3F86)},
                        {1.0f, Color::Hex(0x8A5AA0)}});
    Random rng(1001);
    // Stars come before the moons so the discs cover them, and both before the land, since
    // moonlight is added to whatever is already there and would brighten the hills.
    Stars(c, rng, 300, H * 0.6);
    Moon(c, 890, 170, 78, Color::Hex(0xF3E9D2), Color::Hex(0xF7D9A8), 11);
    Moon(c, 1070, 105, 34, Color::Hex(0x9FE3D8), Color::Hex(0x7FD6E0), 12);
    VioletField(c, 500);
    Paint(c, Person{470, 640, 70}, Color::Hex(0x140E20));
    Paint(c, Person{515, 642, 56}, Color::Hex(0x140E20));
    return c;
}

// 2: Tamsin Reddle, the lamp-oil seller with fox ears, by her lantern cart.
Canvas FoxCart()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0B1235)}, {0.6f, Color::Hex(0x2E2466)}, {1.0f, Color::Hex(0x5A3A7A)}});
    Random rng(2002);
    Stars(c, rng, 200, H * 0.5);
    Moon(c, 200, 110, 40, Color::Hex(0xF3E9D2), Color::Hex(0xF7D9A8), 21);
    Moon(c, 290, 80, 17, Color::Hex(0x9FE3D8), Color::Hex(0x7FD6E0), 22);
    VioletField(c, 470);
    // A lane as a widening wedge: its half-width grows by 0.55 pixels per row below 470 while its
    // centre drifts right. At row 720 it is 137.5 to either side of x = 640; at row 470 it closes
    // to a point at x = 515.
    c.FillShape([](double x, double y) { return std::abs(x - 640 - (y - 720) * 0.5) - (y - 470) * 0.55; },
                Color::Hex(0x3A2A3A, 0.8f), 0, 470, W, H);
    const Color wood = Color::Hex(0x2A1810);
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 860, 520, 170, 60); }, wood, 680, 450, 1040, 590);
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 860, 455, 150, 8); }, Color::Hex(0x4A2E1E), 700, 440,
                1020, 470);
    for (double wx : {760.0, 960.0}) {
        c.FillShape([&](double x, double y) { return RingDistance(x, y, wx, 600, 45, 7); }, wood,
                    static_cast<int>(wx - 56), 540, static_cast<int>(wx + 56), 660);
        c.FillShape(
            [&](double x, double y) {
                return std::min(SegmentDistance(x, y, wx - 40, 600, wx + 40, 600, 3),
                                SegmentDistance(x, y, wx, 560, wx, 640, 3));
            },
            wood, static_cast<int>(wx - 50), 550, static_cast<int>(wx + 50), 650);
    }
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 1010, 460, 1010, 330, 5); }, wood, 1000, 320,
                1020, 470);
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 1010, 332, 1050, 332, 4); }, wood, 1000, 322,
                1060, 342);
    // The light goes down before the lantern's pane and frame, which stay crisp on top; added
    // later it would wash them out.
    c.Glow(1050, 370, 170, Color::Hex(0xFFB35A), 0.55f);
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 1050, 372, 18, 26); }, Color::Hex(0xFFE6A8), 1028,
                342, 1072, 402);
    c.FillShape([](double x, double y) { return RingDistance(x, y, 1050, 372, 22, 3); }, wood, 1022, 342, 1078, 402);
    for (int k = 0; k < 5; ++k) {
        double bx = 740 + k * 52;
        c.FillShape([&](double x, double y) { return BoxDistance(x, y, bx, 430, 16, 22); }, Color::Hex(0x6A4A2A),
                    static_cast<int>(bx - 20), 400, static_cast<int>(bx + 20), 460);
    }
    // The two flags are tail and cloak. She is painted after the cart's light, so she stays dark
    // against it, and the small cool lamp follows so that its light falls on her.
    Person tamsin{560, 650, 260, Ears::Fox, true, true};
    Paint(c, tamsin, Color::Hex(0x1A1020));
    c.Glow(600, 490, 22, Color::Hex(0x9FD8FF), 0.9f);
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 600, 490, 7, 11); }, Color::Hex(0xCFEFFF), 590, 476,
                610, 504);
    return c;
}

// 3: supper at Mossa's inn: a pie that is blue inside.
Canvas BluePie()
{
    Canvas c(W, H);
    Noise grain(606);
    c.Shade([&](double x, double y) {
        // Shifting the noise by 37 per board gives neighbouring planks different grain, and the
        // uneven divisors 400 and 18 stretch it along the board. The first 3 of each 120 rows are
        // darkened as the joint.
        double plank = std::floor(y / 120.0);
        double g = grain.Fractal(x / 400.0, (y + plank * 37) / 18.0, 3);
        Color col = Mix(Color::Hex(0x6B4226), Color::Hex(0x8A5A36), static_cast<float>(g));
        return std::fmod(y, 120.0) < 3.0 ? Mix(col, Color::Hex(0x2E1A0E), 0.7f) : col;
    });
    c.Glow(640, 360, 500, Color::Hex(0xFFD9A0), 0.25f);
    const double cx = 600;
    const double cy = 370;
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx + 10, cy + 12, 240); }, Color{0, 0, 0, 0.25f},
                350, 110, 870, 640);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx, cy, 235); }, Color::Hex(0xEDE4D3), 350, 120,
                850, 620);
    auto wedge = [&](double x, double y) {
        // Only the sign matters: -1 inside the slice, 1 outside. The slice spans 0.42 radians to
        // either side of 0.3, about 48 degrees in all, and remainder keeps the angle difference
        // within -pi to pi so the test also holds across the jump in atan2.
        double a = std::atan2(y - cy, x - cx);
        return std::abs(std::remainder(a - 0.3, 2 * kPi)) < 0.42 ? -1.0 : 1.0;
    };
    // Taking max with -wedge removes the slice from a disc; the fill further down uses wedge
    // itself and so paints just the gap.
    c.FillShape([&](double x, double y) { return std::max(CircleDistance(x, y, cx, cy, 190), -wedge(x, y)); },
                Color::Hex(0xC98A42), 400, 170, 800, 570);
    c.FillShape([&](double x, double y) { return std::max(CircleDistance(x, y, cx, cy, 165), -wedge(x, y)); },
                Color::Hex(0xE0A85A), 420, 190, 780, 550);
    // Seven strips each way, 42 pixels apart. All three conditions must be negative, so a strip
    // stops at the lid's rim of 165 and at the cut.
    for (int k = -3; k <= 3; ++k) {
        for (int dir : {0, 1}) {
            double off = k * 42.0;
            c.FillShape(
                [&](double x, double y) {
                    double d = dir ? SegmentDistance(x, y, cx - 170, cy + off, cx + 170, cy + off, 7)
                                   : SegmentDistance(x, y, cx + off, cy - 170, cx + off, cy + 170, 7);
                    return std::max({d, CircleDistance(x, y, cx, cy, 165), -wedge(x, y)});
                },
                Color::Hex(0xB8773A), 420, 190, 780, 550);
        }
    }
    c.FillShape([&](double x, double y) { return std::max(CircleDistance(x, y, cx, cy, 190), wedge(x, y)); },
                Color::Hex(0xD9C9B0), 400, 170, 800, 570);
    const double sx = 1010;
    const double sy = 470;
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, sx, sy, 130); }, Color::Hex(0xEDE4D3), 870, 330,
                1150, 610);
    c.FillShape(
        [&](double x, double y) {
            return PolygonDistance(x, y, {{sx - 90, sy - 40}, {sx + 95, sy - 75}, {sx + 80, sy + 60}});
        },
        Color::Hex(0xC98A42), 900, 380, 1120, 560);
    c.FillShape(
        [&](double x, double y) {
            return PolygonDistance(x, y, {{sx - 70, sy - 30}, {sx + 80, sy - 58}, {sx + 68, sy + 45}});
        },
        Color::Hex(0x3F5FD0), 900, 380, 1120, 560);
    c.Glow(sx + 20, sy - 15, 40, Color::Hex(0x9FB8FF), 0.35f);
    for (int k = 0; k < 9; ++k) {
        double bx = sx - 40 + k * 13;
        double by = sy - 20 + (k % 3) * 18;
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, bx, by, 5); }, Color::Hex(0x1E2A6E),
                    static_cast<int>(bx - 7), static_cast<int>(by - 7), static_cast<int>(bx + 7),
                    static_cast<int>(by + 7));
    }
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 200, 230, 90); }, Color::Hex(0x4E6E8E), 105, 135,
                295, 325);
    c.FillShape([](double x, double y) { return CircleDistance(x, y, 200, 230, 70); }, Color::Hex(0x8E3A2A), 125, 155,
                275, 305);
    c.Glow(175, 205, 20, Color::Hex(0xFFFFFF), 0.35f);
    for (double ex : {170.0, 260.0}) {
        c.FillShape([&](double x, double y) { return EllipseDistance(x, y, ex, 560, 42, 32); }, Color::Hex(0xF2F0E8),
                    static_cast<int>(ex - 45), 525, static_cast<int>(ex + 45), 595);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, ex, 560, 17); }, Color::Hex(0x7FC24A),
                    static_cast<int>(ex - 20), 540, static_cast<int>(ex + 20), 580);
    }
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 1060, 150, 1230, 60, 9); }, Color::Hex(0xB9B9C4),
                1040, 40, 1250, 170);
    return c;
}

// 4: the ink cat, a wild familiar spirit, sitting on Sillo's shoe in the library.
Canvas InkCat()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x2A1A14)}, {1.0f, Color::Hex(0x140C08)}});
    Random rng(4004);
    Shelves(c, rng, 20, 520);
    c.FillShape([](double, double y) { return 540 - y; }, Color::Hex(0x3A2A20));
    c.Glow(900, 200, 260, Color::Hex(0xFFC070), 0.3f);
    c.FillShape(
        [](double x, double y) {
            return std::min(EllipseDistance(x, y, 660, 650, 210, 60), BoxDistance(x, y, 520, 610, 70, 50));
        },
        Color::Hex(0xD8D0C8), 300, 540, 900, 720);
    c.FillShape([](double x, double y) { return EllipseDistance(x, y, 660, 700, 220, 22); }, Color::Hex(0x8A8078), 420,
                670, 900, 725);
    Noise ink(4005);
    auto cat = [&](double x, double y) {
        double body = EllipseDistance(x, y, 660, 520, 120, 105);
        double head = CircleDistance(x, y, 650, 370, 78);
        double ears = std::min(PolygonDistance(x, y, {{590, 340}, {600, 260}, {645, 310}}),
                               PolygonDistance(x, y, {{710, 340}, {700, 260}, {655, 310}}));
        // The tail is a chain of 40 discs that starts at (770, 600), thins from 16 to 10 pixels
        // and ends near (880, 371).
        double tail = 1e9;
        for (int k = 0; k < 40; ++k) {
            double t = k / 39.0;
            tail = std::min(tail,
                            CircleDistance(x, y, 770 + 110 * t, 600 - 200 * t * t + 30 * std::sin(t * 5), 16 - 6 * t));
        }
        return std::min({body, head, ears, tail});
    };
    // Halos go from the widest, 21 pixels out, to the tightest at 7, each at a quarter of full
    // alpha so they build up towards the body. The factor (layer > 0) switches the noise off for
    // layer 0, which paints the crisp, opaque cat last. The noise moves the other edges by up to 7
    // pixels.
    for (int layer = 3; layer >= 0; --layer) {
        double spread = layer * 7.0;
        c.FillShape(
            [&](double x, double y) {
                return cat(x, y) - spread + 14.0 * (ink.Fractal(x / 30.0, y / 30.0 + layer, 3) - 0.5) * (layer > 0);
            },
            Color{0.04f, 0.04f, 0.08f, layer == 0 ? 1.0f : 0.25f}, 480, 220, 940, 660);
    }
    for (double ex : {622.0, 680.0}) {
        c.Glow(ex, 365, 18, Color::Hex(0xB8FF6A), 0.8f);
        c.FillShape([&](double x, double y) { return EllipseDistance(x, y, ex, 365, 12, 16); }, Color::Hex(0xD8FF8A),
                    static_cast<int>(ex - 14), 347, static_cast<int>(ex + 14), 383);
        c.FillShape([&](double x, double y) { return EllipseDistance(x, y, ex, 365, 3, 12); }, Color::Hex(0x10140A),
                    static_cast<int>(ex - 5), 351, static_cast<int>(ex + 5), 379);
    }
    // Drops lie on a ring 150 to 230 pixels from (660, 460), squashed to 0.8 vertically, so they
    // surround the cat rather than cover its middle.
    for (int k = 0; k < 40; ++k) {
        double a = rng.Range(0, 2 * kPi);
        double r = rng.Range(150, 230);
        double px = 660 + r * std::cos(a);
        double py = 460 + r * 0.8 * std::sin(a);
        double pr = rng.Range(2, 6);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, px, py, pr); },
                    Color{0.04f, 0.04f, 0.08f, 0.6f}, static_cast<int>(px - pr - 2), static_cast<int>(py - pr - 2),
                    static_cast<int>(px + pr + 2), static_cast<int>(py + pr + 2));
    }
    return c;
}

// 5: Harl, the wolf captain of the Watch, proud of his plumed hat.
Canvas WolfCaptain()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x4A3428)}, {1.0f, Color::Hex(0x24180F)}});
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 1020, 260, 150, 180); }, Color::Hex(0x8FB4D8), 860,
                70, 1180, 450);
    c.FillShape(
        [](double x, double y) {
            return std::min(BoxDistance(x, y, 1020, 260, 4, 180), BoxDistance(x, y, 1020, 260, 150, 4));
        },
        Color::Hex(0x3A2618), 860, 70, 1180, 450);
    c.Glow(1020, 260, 220, Color::Hex(0xCFE4FF), 0.25f);
    const double cx = 520;
    c.FillShape(
        [&](double x, double y) {
            return std::min(EllipseDistance(x, y, cx, 760, 300, 260), BoxDistance(x, y, cx, 560, 70, 60));
        },
        Color::Hex(0x23355E), 180, 470, 860, H);
    for (int side : {-1, 1}) {
        c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx + side * 210, 560, 55, 14); },
                    Color::Hex(0xD9A83A), static_cast<int>(cx + side * 210 - 60), 540,
                    static_cast<int>(cx + side * 210 + 60), 580);
    }
    for (int k = 0; k < 4; ++k) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx, 600 + k * 38, 8); }, Color::Hex(0xE8C060),
                    static_cast<int>(cx - 10), 590 + k * 38, static_cast<int>(cx + 10), 612 + k * 38);
    }
    c.FillShape(
        [&](double x, double y) {
            return PolygonDistance(x, y, {{cx + 120, 640}, {cx + 160, 620}, {cx + 175, 665}, {cx + 140, 690}});
        },
        Color::Hex(0xF0D070), 620, 600, 720, 700);
    const Color fur = Color::Hex(0x8A8A92);
    const Color furDark = Color::Hex(0x5E5E68);
    // Head, snout and ruff are one fill, so no outlines show where they meet. The snout lies 95
    // pixels left of the head's centre, which turns the wolf to the left.
    c.FillShape(
        [&](double x, double y) {
            double head = EllipseDistance(x, y, cx, 360, 120, 130);
            double snout = EllipseDistance(x, y, cx - 95, 410, 95, 50);
            double ruff = EllipseDistance(x, y, cx, 480, 150, 70);
            return std::min({head, snout, ruff});
        },
        fur, 260, 200, 700, 560);
    for (int side : {-1, 1}) {
        c.FillShape(
            [&](double x, double y) {
                return PolygonDistance(x, y, {{cx + side * 40, 260}, {cx + side * 110, 130}, {cx + side * 120, 290}});
            },
            furDark, static_cast<int>(cx - 140), 120, static_cast<int>(cx + 140), 300);
    }
    c.FillShape([&](double x, double y) { return EllipseDistance(x, y, cx - 175, 400, 20, 15); }, Color::Hex(0x1A1418),
                320, 380, 370, 420);
    c.FillShape([&](double x, double y) { return EllipseDistance(x, y, cx - 40, 335, 16, 11); }, Color::Hex(0xF2C040),
                460, 320, 500, 350);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, cx - 44, 335, 6); }, Color::Hex(0x1A1418), 470,
                325, 490, 345);
    c.FillShape([&](double x, double y) { return SegmentDistance(x, y, cx - 170, 438, cx - 70, 445, 3); },
                Color::Hex(0x2A2228), 340, 430, 460, 455);
    c.FillShape(
        [&](double x, double y) {
            return std::min(EllipseDistance(x, y, cx, 250, 230, 36), BoxDistance(x, y, cx, 195, 115, 60));
        },
        Color::Hex(0x6A1E22), 280, 120, 760, 300);
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx, 238, 116, 10); }, Color::Hex(0xD9A83A), 400, 225,
                640, 250);
    c.FillShape(
        [&](double x, double y) {
            double d = 1e9;
            // Thirty discs shrink from radius 26 to 7.8 along a sine arc. Neighbouring centres are
            // under 11 pixels apart, so they merge into one feather.
            for (int k = 0; k < 30; ++k) {
                double t = k / 29.0;
                d = std::min(
                    d, CircleDistance(x, y, cx + 80 + 150 * t, 180 - 120 * std::sin(t * 2.2), 26 * (1 - t * 0.7)));
            }
            return d;
        },
        Color::Hex(0xF4F0E8), 560, 40, 780, 240);
    return c;
}

// 6: Bett, the rabbit lady of the market, and a turnip the size of a toddler.
Canvas RabbitMarket()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x8FC3E8)}, {0.6f, Color::Hex(0xDCEBF2)}, {1.0f, Color::Hex(0xF2E6D0)}});
    Random rng(3003);
    // The first house starts off the canvas and each step is 4 pixels less than the width, so the
    // row has no gaps at the edge or between walls.
    double x = -20;
    while (x < W) {
        double w = rng.Range(110, 190);
        double h = rng.Range(160, 300);
        double roof = rng.Range(40, 90);
        double x0 = x;
        Color wall = Mix(Color::Hex(0xE8D6B8), Color::Hex(0xC9A27A), static_cast<float>(rng.Uniform()));
        c.FillShape([&](double px, double py) { return BoxDistance(px, py, x0 + w / 2, 470 - h / 2, w / 2, h / 2); },
                    wall, static_cast<int>(x0 - 2), static_cast<int>(470 - h - 2), static_cast<int>(x0 + w + 2), 472);
        c.FillShape(
            [&](double px, double py) {
                return PolygonDistance(px, py,
                                       {{x0 - 8, 470 - h}, {x0 + w + 8, 470 - h}, {x0 + w / 2, 470 - h - roof}});
            },
            Color::Hex(0xA04A32), static_cast<int>(x0 - 10), static_cast<int>(470 - h - roof - 2),
            static_cast<int>(x0 + w + 10), static_cast<int>(470 - h + 2));
        for (int wy = 0; wy < 2; ++wy) {
            double cx = x0 + w * 0.5;
            double cy = 470 - h + 50 + wy * 70;
            c.FillShape([&](double px, double py) { return BoxDistance(px, py, cx, cy, 12, 17); }, Color::Hex(0x4A6A8A),
                        static_cast<int>(cx - 14), static_cast<int>(cy - 19), static_cast<int>(cx + 14),
                        static_cast<int>(cy + 19));
        }
        x += w - 4;
    }
    c.FillShape([](double, double py) { return 470 - py; }, Color::Hex(0xC9B08A));
    const unsigned awnings[] = {0xD94F4F, 0x3F8FBF, 0xE6B94A, 0x6BAF5F, 0xB45FB0};
    for (int s = 0; s < 5; ++s) {
        double cx = 140 + s * 250;
        // Eight slanted stripes, 25 pixels wide and shifted 6 at the lower edge, tile the awning;
        // adjacent ones share an edge and alternate between the stall's colour and cream.
        for (int stripe = 0; stripe < 8; ++stripe) {
            double sx = cx - 100 + stripe * 25;
            c.FillShape(
                [&](double px, double py) {
                    return PolygonDistance(px, py, {{sx, 420}, {sx + 25, 420}, {sx + 31, 470}, {sx + 6, 470}});
                },
                stripe % 2 ? Color::Hex(awnings[s]) : Color::Hex(0xF5EBDD), static_cast<int>(sx - 2), 418,
                static_cast<int>(sx + 34), 473);
        }
        c.FillShape([&](double px, double py) { return BoxDistance(px, py, cx, 530, 100, 50); }, Color::Hex(0x7A5238),
                    static_cast<int>(cx - 104), 476, static_cast<int>(cx + 104), 584);
        for (int k = 0; k < 7; ++k) {
            double gx = cx - 80 + k * 27;
            c.FillShape([&](double px, double py) { return CircleDistance(px, py, gx, 485, 11); },
                        Color::Hex(awnings[(s + k) % 5]), static_cast<int>(gx - 14), 470, static_cast<int>(gx + 14),
                        500);
        }
    }
    // A braced initialiser is evaluated left to right, so the five draws come in the order place,
    // height, ears, tail, cloak. The crowd is slightly translucent and goes behind Bett, who is
    // painted next.
    for (int k = 0; k < 10; ++k) {
        Paint(c,
              Person{rng.Range(0, W), 700, rng.Range(120, 150), rng.Chance(0.5) ? Ears::Fox : Ears::None,
                     rng.Chance(0.4), rng.Chance(0.5)},
              Color::Hex(0x5A4A52, 0.85f));
    }
    Person bett{560, 720, 420, Ears::Rabbit, false, true};
    Paint(c, bett, Color::Hex(0x8A6A52));
    Turnip(c, 720, 520, 95);
    // Separate forearms in the body's colour go over the turnip, so she holds it instead of
    // standing behind it.
    c.FillShape(
        [](double px, double py) {
            return std::min(SegmentDistance(px, py, 600, 470, 660, 520, 14),
                            SegmentDistance(px, py, 620, 560, 680, 560, 14));
        },
        Color::Hex(0x8A6A52), 580, 450, 700, 580);
    return c;
}

// 7: the Sleeping Tower, rising into the grey and going on.
Canvas SleepingTower()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x6E7480)}, {0.7f, Color::Hex(0xA8ACB4)}, {1.0f, Color::Hex(0x8A8E84)}});
    const double cx = 640;
    // Half the tower's width at a row: 70 at the top, 130 at the bottom edge. Walls, ledges and
    // windows all use it and so follow the same taper.
    auto half = [](double y) { return 70.0 + 60.0 * (y / H); };
    c.FillShape([&](double x, double y) { return std::abs(x - cx) - half(y); }, Color::Hex(0x4A4E5A));
    c.FillShape([&](double x, double y) { return std::max(std::abs(x - cx - half(y) * 0.55) - half(y) * 0.3, -1.0); },
                Color::Hex(0x5A5E6A, 0.6f));
    // Seven ledges, from row 40 to row 580, stand out 6 pixels past the wall. Their width is taken
    // at the ledge's own row, by, so the ends are vertical.
    for (double by = 40; by < 640; by += 90) {
        c.FillShape([&](double x, double y) { return std::max(std::abs(y - by) - 5, std::abs(x - cx) - half(by) - 6); },
                    Color::Hex(0x3A3E48), 400, 0, 880, H);
        for (int k = -1; k <= 1; ++k) {
            double wx = cx + k * half(by) * 0.5;
            double wy = by + 45;
            c.FillShape(
                [&](double x, double y) {
                    // The disc is centred on the box's upper edge and has the same half-width of
                    // 7, which rounds the window into an arch.
                    return std::min(BoxDistance(x, y, wx, wy + 4, 7, 14), CircleDistance(x, y, wx, wy - 10, 7));
                },
                Color::Hex(0x20222A), static_cast<int>(wx - 10), static_cast<int>(wy - 20), static_cast<int>(wx + 10),
                static_cast<int>(wy + 20));
        }
    }
    Noise clouds(7070);
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < W; ++x) {
            double n = clouds.Fractal(x / 260.0, y / 90.0, 4);
            // At row 0 the first term alone is 1.4, so even the weakest noise leaves 0.95 and the
            // tower disappears in cloud. Lower down the noise decides, and the factor in the next
            // line fades the last 140 rows to nothing, so no edge shows at row 360.
            double base = std::clamp((1.0 - y / 360.0) * 1.4 + (n - 0.5) * 0.9, 0.0, 1.0);
            float k = static_cast<float>(base * std::min(1.0, (360.0 - y) / 140.0));
            c.Blend(x, y, Color::Hex(0xB8BCC4), k);
        }
    }
    Ridge(c, 7071, 650, 40, 300, Color::Hex(0x5A6050));
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx, 640, 40, 40); }, Color::Hex(0x1E2026), 590, 590,
                690, 690);
    Paint(c, Person{520, 700, 44}, Color::Hex(0x1E2026));
    Paint(c, Person{548, 700, 36}, Color::Hex(0x1E2026));
    return c;
}

// 8: Ondo, the bear ferryman in a waistcoat, on the wide brown Sway; Sillo on his hat.
Canvas BearFerry()
{
    Canvas c(W, H);
    // The stops at 0.35, 0.37 and 0.42 lie close together, which puts sky, a thin green bank and
    // brown water into one gradient.
    c.VerticalGradient({{0.0f, Color::Hex(0x9CC8E8)},
                        {0.35f, Color::Hex(0xE8F0E0)},
                        {0.37f, Color::Hex(0x6A8A4A)},
                        {0.42f, Color::Hex(0x7A6A4A)},
                        {1.0f, Color::Hex(0x5A4630)}});
    Random rng(8008);
    for (int k = 0; k < 140; ++k) {
        double rx = rng.Range(0, W);
        double ry = rng.Range(310, H);
        double len = rng.Range(30, 120);
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, rx, ry, rx + len, ry, 1.5); },
                    Color::Hex(0xA8926A, 0.5f), static_cast<int>(rx - 3), static_cast<int>(ry - 3),
                    static_cast<int>(rx + len + 3), static_cast<int>(ry + 3));
    }
    // The box ends at row 270 while the discs reach 280 or lower, so the treetops get a flat base
    // along the bank.
    for (int k = 0; k < 12; ++k) {
        double tx = k * 115 + rng.Range(0, 40);
        double tr = rng.Range(30, 50);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, tx, 250, tr); }, Color::Hex(0x3E6A34),
                    static_cast<int>(tx - 60), 190, static_cast<int>(tx + 60), 270);
    }
    c.FillShape(
        [](double x, double y) {
            return PolygonDistance(x, y, {{260, 560}, {1020, 560}, {960, 640}, {320, 640}});
        },
        Color::Hex(0x5A3A22));
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 640, 556, 400, 8); }, Color::Hex(0x7A5232), 230, 540,
                1050, 570);
    c.FillShape([](double x, double y) { return SegmentDistance(x, y, 900, 560, 1100, 260, 6); }, Color::Hex(0x4A2E1A),
                880, 250, 1110, 570);
    // Later parts hang on these numbers: the head radius is 52.25 and HeadY 232.25. Face and
    // passenger follow them, but the fill boxes for the face and waistcoat are fixed pixels, so
    // moving or resizing Ondo means changing those boxes as well.
    Person ondo{640, 560, 380, Ears::Bear, false, false, Hat::Wide, 1.9};
    Paint(c, ondo, Color::Hex(0x5A3A26), Color::Hex(0x2E3A4A));
    c.FillShape(
        [&](double x, double y) {
            // Intersects the body's own distance with a rectangle from x 580 to 700 and rows 290
            // to 450, so the cloth follows the silhouette where the body is narrower.
            return std::max(ondo.Distance(x, y), std::max(std::abs(x - 640) - 60, std::max(y - 450, 290 - y)));
        },
        Color::Hex(0x7A2E3A), 560, 280, 720, 460);
    for (int k = 0; k < 3; ++k) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, 640, 310 + k * 45, 6); },
                    Color::Hex(0xE8C060), 630, 300 + k * 45, 650, 320 + k * 45);
    }
    c.FillShape([&](double x, double y) { return EllipseDistance(x, y, 640, ondo.HeadY() + 20, 32, 22); },
                Color::Hex(0x8A6A4A), 600, 220, 680, 280);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, 640, ondo.HeadY() + 10, 8); },
                Color::Hex(0x1A1008), 630, 210, 650, 260);
    for (int side : {-1, 1}) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, 640 + side * 22, ondo.HeadY() - 12, 5); },
                    Color::Hex(0x1A1008), 600, 190, 680, 260);
    }
    // Works out at row 156, some 13 pixels below the top of the hat at 143, so the passenger's
    // feet overlap the hat and no gap shows.
    double hatTop = ondo.HeadY() - ondo.HeadRadius() * 1.45;
    Paint(c, Person{650, hatTop, 60}, Color::Hex(0x2A1E2E));
    return c;
}

// 9: Wren, the owl apprentice, raising a little sun over the path in the dark wood.
Canvas WrensSun()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x081410)}, {1.0f, Color::Hex(0x10201A)}});
    Random rng(9009);
    for (int k = 0; k < 9; ++k) {
        Tree(c, rng.Range(0, W), 640, rng.Range(520, 700), Color::Hex(0x0A1410), Color::Hex(0x0E1C16), rng);
    }
    Mist(c, 55, 500, 700, Color::Hex(0x2A4A3A), 0.3f);
    const double sx = 700;
    const double sy = 250;
    // The wide glow comes before the brambles and Wren, so they stay dark against it; the small
    // bright one further down follows her and lights what is near the sun.
    c.Glow(sx, sy, 380, Color::Hex(0xFFD98A), 0.45f);
    c.FillShape([](double x, double y) { return std::abs(x - 640 - (y - 720) * 0.2) - (y - 420) * 0.6; },
                Color::Hex(0x8A7A4A, 0.55f), 0, 420, W, H);
    // Seven brambles on either side lean away from the middle, which keeps the path and the figure
    // clear.
    for (int k = 0; k < 14; ++k) {
        double bx = k < 7 ? rng.Range(0, 380) : rng.Range(900, W);
        double lean = k < 7 ? -1.0 : 1.0;
        double by = rng.Range(560, 720);
        double bh = rng.Range(160, 300);
        c.FillShape(
            [&](double x, double y) {
                double d = 1e9;
                // The stem bends with t squared, upright at the root and leaning most at the tip,
                // and thins from 6.5 to 1.5 pixels. Discs 2, 6, 10, 14, 18 and 22 carry a thorn
                // that points the same way as the stem leans.
                for (int s = 0; s < 24; ++s) {
                    double t = s / 23.0;
                    double px = bx + lean * bh * 0.6 * t * t;
                    double py = by - bh * t;
                    d = std::min(d, CircleDistance(x, y, px, py, 5 * (1 - t) + 1.5));
                    if (s % 4 == 2) {
                        d = std::min(d, PolygonDistance(x, y, {{px - 3, py}, {px + 3, py}, {px + lean * 14, py - 8}}));
                    }
                }
                return d;
            },
            Color::Hex(0x06100C), static_cast<int>(bx - bh), static_cast<int>(by - bh - 10), static_cast<int>(bx + bh),
            static_cast<int>(by + 10));
    }
    Person wren{640, 660, 240, Ears::Owl, false, true, Hat::None, 1.0, true};
    Paint(c, wren, Color::Hex(0x241A12));
    for (int side : {-1, 1}) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, 640 + side * 11, wren.HeadY() - 2, 7); },
                    Color::Hex(0xFFD860), 610, 420, 670, 480);
    }
    c.Glow(sx, sy, 90, Color::Hex(0xFFF2C0), 0.9f);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, sx, sy, 42); }, Color::Hex(0xFFF8E0), 650, 200,
                750, 300);
    for (int k = 0; k < 12; ++k) {
        double a = k * kPi / 6;
        c.FillShape(
            [&](double x, double y) {
                return SegmentDistance(x, y, sx + 55 * std::cos(a), sy + 55 * std::sin(a), sx + 85 * std::cos(a),
                                       sy + 85 * std::sin(a), 3);
            },
            Color::Hex(0xFFE9A0), 600, 150, 800, 350);
    }
    return c;
}

// 10: the lantern in the Sleeping Tower: cold, enormous and dark; the phone glows.
Canvas DarkLantern()
{
    Canvas c(W, H);
    c.VerticalGradient({{0.0f, Color::Hex(0x0A0E16)}, {0.7f, Color::Hex(0x141A26)}, {1.0f, Color::Hex(0x0C1018)}});
    for (int row = 0; row < 8; ++row) {
        double y = 40 + row * 70;
        c.FillShape([&](double, double py) { return std::abs(py - y) - 1.5; }, Color::Hex(0x060A10), 0,
                    static_cast<int>(y - 3), W, static_cast<int>(y + 3));
        // Odd rows shift their upright joints by 60, half a block, as in a brick wall. The last
        // row begins at 530 and its joints end at 600, where the floor starts.
        for (int k = 0; k < 12; ++k) {
            double x = k * 120 + (row % 2) * 60;
            c.FillShape(
                [&](double px, double py) { return std::max(std::abs(px - x) - 1.5, std::abs(py - y - 35) - 35); },
                Color::Hex(0x060A10), static_cast<int>(x - 3), static_cast<int>(y), static_cast<int>(x + 3),
                static_cast<int>(y + 70));
        }
    }
    c.FillShape([](double, double y) { return 600 - y; }, Color::Hex(0x0E121A));
    const double cx = 640;
    c.Glow(cx, 330, 300, Color::Hex(0x4A6A9A), 0.25f);
    const Color iron = Color::Hex(0x03050A);
    c.FillShape(
        [&](double x, double y) {
            return PolygonDistance(x, y, {{cx - 120, 130}, {cx + 120, 130}, {cx + 60, 70}, {cx - 60, 70}});
        },
        iron, 500, 60, 780, 140);
    c.FillShape([&](double x, double y) { return RingDistance(x, y, cx, 45, 26, 6); }, iron, 600, 10, 680, 80);
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx, 145, 150, 16); }, iron, 480, 125, 800, 165);
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx, 545, 170, 22); }, iron, 460, 520, 820, 570);
    // The pane is translucent, so wall and glow show through. It comes after the frame and before
    // the bars; the outer bars lie 124 pixels from the centre, on the pane's edges at 125, and
    // hide them.
    c.FillShape([&](double x, double y) { return BoxDistance(x, y, cx, 345, 125, 185); }, Color::Hex(0x1A2638, 0.7f),
                510, 155, 770, 535);
    for (int k = -2; k <= 2; ++k) {
        double bx = cx + k * 62;
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, bx, 160, bx, 530, 7); }, iron,
                    static_cast<int>(bx - 9), 155, static_cast<int>(bx + 9), 535);
    }
    c.FillShape([&](double x, double y) { return EllipseDistance(x, y, cx, 380, 40, 60); }, Color::Hex(0x0A1018), 590,
                310, 690, 450);
    c.FillShape(
        [](double x, double y) {
            return std::min(EllipseDistance(x, y, 1060, 690, 130, 90), BoxDistance(x, y, 1010, 600, 55, 85));
        },
        Color::Hex(0x1A1418), 880, 480, W, H);
    // The light is added after the dark figure so that it falls on it, and the phone comes last so
    // its edge stays sharp.
    c.Glow(1010, 590, 120, Color::Hex(0xFFF2D0), 0.6f);
    c.FillShape([](double x, double y) { return BoxDistance(x, y, 1010, 590, 42, 72); }, Color::Hex(0xFFFBEA), 960, 510,
                1060, 670);
    return c;
}

// 11 and 12: the companions in their armour of light.
Canvas ArmourOfLight(bool sillo)
{
    Canvas c(W, H);
    Color light = sillo ? Color::Hex(0x9FDFFF) : Color::Hex(0xFFE09A);
    Color core = sillo ? Color::Hex(0xF0FBFF) : Color::Hex(0xFFF8E6);
    c.VerticalGradient({{0.0f, Color::Hex(sillo ? 0x101A34 : 0x1A1430)}, {1.0f, Color::Hex(0x0C0A14)}});
    const double cx = 640;
    for (int k = 0; k < 24; ++k) {
        double a = k * 2 * kPi / 24 + (sillo ? 0.13 : 0.0);
        c.FillShape(
            [&](double x, double y) {
                double dx = x - cx;
                double dy = y - 330;
                // The remainder measures the angle to this ray within -pi to pi, and multiplying
                // by the radius turns it into a width in pixels. A ray is 6 pixels to either side
                // at the centre plus 0.02 of the radius, so 12 at 300 pixels out.
                double ang = std::remainder(std::atan2(dy, dx) - a, 2 * kPi);
                return std::abs(ang) * std::hypot(dx, dy) - 6 - 0.02 * std::hypot(dx, dy);
            },
            Fade(light, 0.12f));
    }
    c.Glow(cx, 330, 260, light, 0.35f);
    Ridge(c, sillo ? 1212 : 1111, 640, 40, 200, Color::Hex(0x08060C));
    // The last flag is the cloak: the taller figure uses the one built into Person, while Sillo
    // gets the wider polygon below, painted first so it lies behind the body.
    Person hero{cx, 650, sillo ? 320.0 : 380.0, Ears::None, false, !sillo};
    if (sillo) {
        c.FillShape(
            [&](double x, double y) {
                return PolygonDistance(
                    x, y,
                    {{cx - 40, 390}, {cx + 40, 390}, {cx + 150, 640}, {cx + 40, 610}, {cx - 40, 610}, {cx - 150, 640}});
            },
            Fade(light, 0.75f), 470, 380, 810, 650);
        // The shaft ends at row 120, inside the diamond that spans rows 70 to 150, so head and
        // shaft join.
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, cx + 70, 680, cx + 130, 120, 5); }, core,
                    690, 100, 790, 690);
        c.FillShape(
            [&](double x, double y) {
                return PolygonDistance(x, y, {{cx + 130, 70}, {cx + 148, 125}, {cx + 130, 150}, {cx + 112, 125}});
            },
            core, 740, 60, 800, 160);
        c.Glow(cx + 130, 110, 40, core, 0.9f);
    }
    PaintLuminous(c, hero, light, core);
    // Three bars across the chest at 0.60, 0.68 and 0.76 of the height, tied to hero so they fit
    // both figures. The max keeps each within 2 pixels of its row and 8 per cent of the height
    // from the centre line.
    for (int k = 0; k < 3; ++k) {
        double y = hero.Feet - hero.Height * (0.6 + 0.08 * k);
        c.FillShape(
            [&](double x, double py) { return std::max(std::abs(py - y) - 2, std::abs(x - cx) - hero.Height * 0.08); },
            Fade(light, 0.9f), 500, 200, 780, 640);
    }
    Random rng(sillo ? 1213 : 1112);
    for (int k = 0; k < 120; ++k) {
        double px = cx + rng.Range(-320, 320) * rng.Uniform();
        double py = rng.Range(60, 640);
        c.Glow(px, py, rng.Range(1.5, 3.5), core, static_cast<float>(rng.Range(0.4, 1.0)));
    }
    return c;
}

} // namespace

// Runs the painter for one id and returns a freshly painted canvas; nothing is cached. Ids run
// from 1 to 12, where 11 and 12 are the two variants of ArmourOfLight. A new scene needs its own
// case here.
Canvas PaintPicture(int id)
{
    switch (id) {
    case 1:
        return TwoMoons();
    case 2:
        return FoxCart();
    case 3:
        return BluePie();
    case 4:
        return InkCat();
    case 5:
        return WolfCaptain();
    case 6:
        return RabbitMarket();
    case 7:
        return SleepingTower();
    case 8:
        return BearFerry();
    case 9:
        return WrensSun();
    case 10:
        return DarkLantern();
    case 11:
        return ArmourOfLight(false);
    case 12:
        return ArmourOfLight(true);
    default:
        throw std::out_of_range("no picture " + std::to_string(id));
    }
}

} // namespace AssetGen

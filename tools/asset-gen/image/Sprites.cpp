/*
 * Paints the sprites of the chat, its buttons and the magic circle from numbers alone: shapes are
 * given as signed distances, negative inside, and a canvas fills them with colour. PaintSprites is
 * the entry that runs the painters of the unnamed namespaces and pairs their canvases with a name
 * and an alpha flag, while MagicCircleRing can also be called on its own. Randomness comes from
 * fixed seeds held by the painter that uses them, so changing one painter leaves the pixels of the
 * others as they were. Within a painter later fills lie over earlier ones, so the order of the
 * drawing calls matters.
 */
#include "image/Sprites.h"

#include "Random.h"
#include "image/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

namespace {

constexpr double kPi = std::numbers::pi;

// Shrinking the box by r and then growing the distance by r rounds the corners without changing
// the outer size: hw and hh stay the full half extents. Both must be at least r.
double RoundedBox(double x, double y, double cx, double cy, double hw, double hh, double r)
{
    return BoxDistance(x, y, cx, cy, hw - r, hh - r) - r;
}

// A sheet of parchment with a torn, slightly burnt edge and a small tail towards
// its sender's side (tailLeft) or none.
Canvas Parchment(uint32_t seed, Color paper, Color edge, int tail, Color rim = Color{0, 0, 0, 0})
{
    // PaintSprites gives tail as -1 (left), 0 (none) or 1 (right); the value also serves as the
    // mirroring sign in the tail's coordinates. A rim with zero alpha, the default, draws no halo.
    const int w = 512;
    const int h = 192;
    Canvas c(w, h);
    Noise ragged(seed);
    Noise fibre(seed + 7);
    auto shape = [&](double x, double y) {
        // The box spans x 22 to 490 and y 22 to 162, which leaves room for the halo around it and
        // for the tail below.
        double d = RoundedBox(x, y, w / 2.0, h / 2.0 - 4, w / 2.0 - 22, h / 2.0 - 26, 26);
        if (tail != 0) {
            double tx = tail < 0 ? 30.0 : w - 30.0;
            // The smaller of two distances joins the shapes. With tail = -1 the corners are (40,
            // 142), (80, 142) and (16, 186); the upper two lie inside the box, whose bottom is at
            // 162, so no seam shows.
            d = std::min(
                d,
                PolygonDistance(
                    x, y, {{tx - tail * 10.0, h - 50.0}, {tx - tail * 50.0, h - 50.0}, {tx + tail * 14.0, h - 6.0}}));
        }
        // Noise centred on 0.5 moves the outline in and out by a few pixels, which tears the edge.
        // It is added after the join, so box and tail are torn alike.
        return d + 6.0 * (ragged.Fractal(x / 40.0, y / 40.0, 3) - 0.5);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double d = shape(x + 0.5, y + 0.5);
            // Turns distance into a one-pixel soft edge: d = -0.5 or less is full, d = 0 is half
            // covered, d = 0.5 or more is empty.
            float coverage = static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
            if (coverage <= 0.0f) {
                // The halo fades with the square of the distance over 14 pixels: at d = 7 its
                // strength is (1 - 0.5)^2 = 0.25.
                if (rim.A > 0.0f && d < 14.0) {
                    c.Blend(x, y, rim, static_cast<float>(std::pow(1.0 - d / 14.0, 2.0)));
                }
                continue;
            }
            // The larger divisor for x stretches the noise sideways three to one, so the paper's
            // grain runs along the sheet.
            double n = fibre.Fractal(x / 90.0, y / 30.0, 4);
            Color col = Mix(paper, Mix(paper, edge, 0.35f), static_cast<float>(n));
            // Burning reaches 12 pixels inwards: at d = -12 it is 0, at d = -6 it is 0.5 and at
            // the outline 1, where the edge colour takes 85 percent.
            float burn = static_cast<float>(std::clamp(1.0 + d / 12.0, 0.0, 1.0));
            col = Mix(col, edge, burn * 0.85f);
            c.Blend(x, y, col, coverage);
        }
    }
    return c;
}

// With gear set there is no disc behind it and fill colours the gear itself; otherwise fill is the
// disc's colour and mark the arrow's.
Canvas RoundButton(Color fill, bool arrow, bool gear, Color mark)
{
    const int s = 128;
    Canvas c(s, s);
    const double m = s / 2.0;
    if (!gear) {
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, m, m, 56); }, fill);
    }
    if (arrow) {
        c.FillShape(
            [&](double x, double y) {
                // The fourth corner, (62, 70), is the notch of the arrow's tail. The line drawn
                // next runs from that notch to the tip at (94, 38) as a fold, so these points must
                // move together.
                return PolygonDistance(x, y, {{36, 62}, {94, 38}, {72, 96}, {62, 70}});
            },
            mark);
        c.FillShape([&](double x, double y) { return SegmentDistance(x, y, 62, 70, 94, 38, 2.0); },
                    Mix(fill, mark, 0.3f));
    }
    if (gear) {
        c.FillShape(
            [&](double x, double y) {
                double dx = x - m;
                double dy = y - m;
                double r = std::hypot(dx, dy);
                double a = std::atan2(dy, dx);
                // The cosine peaks eight times per turn, giving eight teeth. Multiplying by 3
                // before clamping flattens their tops and gaps and steepens the flanks; the result
                // runs from 0 in a gap (radius 40) to 1 on a tooth (radius 52).
                double tooth = std::clamp(std::cos(8.0 * a) * 3.0, -1.0, 1.0) * 0.5 + 0.5;
                double outer = r - (40.0 + 12.0 * tooth);
                double hole = 17.0 - r;
                // Taking the larger distance cuts the hole out of the gear: at r = 10 the outer
                // distance is negative, but hole is 7, so the point counts as outside.
                return std::max(outer, hole);
            },
            fill);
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
        // The diamonds sit an eighth of pi further round than the spokes, halfway between two of
        // them, and stay upright instead of turning with the angle.
        double tx = m + 55 * std::cos(a + kPi / 8);
        double ty = m + 55 * std::sin(a + kPi / 8);
        c.FillShape(
            [&](double x, double y) {
                return PolygonDistance(x, y, {{tx, ty - 6}, {tx + 5, ty}, {tx, ty + 6}, {tx - 5, ty}});
            },
            gold);
    }
    return c;
}

Canvas DissolveNoise()
{
    const int s = 256;
    Canvas c(s, s);
    // At 32 pixels to a noise cell the 256-pixel image spans exactly 8 cells, the same 8 given to
    // the noise, so the texture can tile. Size, divisor and this number have to change together.
    Noise noise(4242, 8);
    c.Shade([&](double x, double y) {
        double n = noise.Fractal(x / 32.0, y / 32.0, 5);
        // Stretches the contrast around the middle grey: n = 0.25 becomes 0.05, while n = 0.8
        // would become 1.04 and is clamped to 1.
        float v = static_cast<float>(std::clamp((n - 0.5) * 1.8 + 0.5, 0.0, 1.0));
        return Color{v, v, v, 1.0f};
    });
    return c;
}

// A rune-like glyph: a stem with two or three branches, as the old futhark letters are
// built, centred at (x, y), upright along the direction `angle` (radians).
void Glyph(Canvas& c, Random& rng, double x, double y, double size, double angle, Color color)
{
    struct Stroke {
        double ax, ay, bx, by;
    };
    // Strokes are in glyph units, with the stem one unit long and centred on the origin; place
    // scales, turns and moves them onto the canvas.
    std::vector<Stroke> strokes{{0, -0.5, 0, 0.5}};
    // Gives two or three branches. The number of draws from rng varies with it, so a change here
    // alters the glyphs painted after this one with the same generator.
    int branches = 2 + rng.Below(2);
    for (int b = 0; b < branches; ++b) {
        double y0 = rng.Range(-0.5, 0.2);
        double dir = rng.Chance(0.5) ? 1.0 : -1.0;
        strokes.push_back({0, y0, dir * 0.4, y0 + rng.Range(0.15, 0.35)});
    }
    double ca = std::cos(angle);
    double sa = std::sin(angle);
    auto place = [&](double u, double v, double& px, double& py) {
        px = x + size * (u * ca - v * sa);
        py = y + size * (u * sa + v * ca);
    };
    for (const Stroke& s : strokes) {
        double ax, ay, bx, by;
        place(s.ax, s.ay, ax, ay);
        place(s.bx, s.by, bx, by);
        // The fill is limited to a square of one size around the centre. That is enough at any
        // angle: the farthest branch end is (0.4, 0.55), about 0.68 units out, plus the stroke's
        // 0.06.
        c.FillShape([&](double px, double py) { return SegmentDistance(px, py, ax, ay, bx, by, size * 0.06); }, color,
                    static_cast<int>(x - size), static_cast<int>(y - size), static_cast<int>(x + size + 1),
                    static_cast<int>(y + size + 1));
    }
}

} // namespace

// All four rings share a size and centre so they nest when laid over each
// other and turn apart.
Canvas MagicCircleRing(int ring)
{
    const int s = 1024;
    const double m = s / 2.0;
    Canvas c(s, s);
    Color gold = Color::Hex(0xF2D48A);
    Color glow = Color::Hex(0xB58CFF);
    // A seed per ring makes its glyphs independent of which rings were painted before it.
    Random rng(5100 + ring);
    // Draws a faint, wider violet line first and the gold line over it. The bounds allow 12 and 8
    // pixels beyond r, enough for the half widths used here, at most 4; a much thicker line would
    // be cut off. The largest radius, 500, gives bounds of exactly 0 to 1024.
    auto ringLine = [&](double r, double halfWidth) {
        c.FillShape([&](double x, double y) { return RingDistance(x, y, m, m, r, halfWidth + 5.0); }, Fade(glow, 0.18f),
                    static_cast<int>(m - r - 12), static_cast<int>(m - r - 12), static_cast<int>(m + r + 12),
                    static_cast<int>(m + r + 12));
        c.FillShape([&](double x, double y) { return RingDistance(x, y, m, m, r, halfWidth); }, gold,
                    static_cast<int>(m - r - 8), static_cast<int>(m - r - 8), static_cast<int>(m + r + 8),
                    static_cast<int>(m + r + 8));
    };
    switch (ring) {
    case 0: {
        ringLine(130, 3);
        c.Glow(m, m, 90, glow, 0.5f);
        c.FillShape(
            [&](double x, double y) {
                return PolygonDistance(x, y, {{m, m - 80}, {m + 45, m}, {m, m + 80}, {m - 45, m}});
            },
            gold);
        c.FillShape([&](double x, double y) { return CircleDistance(x, y, m, m, 18); }, Color::Hex(0x2A1A40));
        break;
    }
    case 1: {
        ringLine(280, 4);
        ringLine(232, 2);
        // Joins points 60 degrees apart to the second next one, so 0-2-4 and 1-3-5 close into two
        // interlocked triangles. The bounds 270 to 754 are the radius of 232 around 512 plus 10
        // pixels.
        for (int k = 0; k < 6; ++k) {
            double a0 = k * kPi / 3;
            double a1 = a0 + 2 * kPi / 3;
            double ax = m + 232 * std::cos(a0);
            double ay = m + 232 * std::sin(a0);
            double bx = m + 232 * std::cos(a1);
            double by = m + 232 * std::sin(a1);
            c.FillShape([&](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by, 2.5); }, gold, 270, 270,
                        754, 754);
        }
        break;
    }
    case 2: {
        ringLine(400, 3);
        ringLine(360, 2);
        for (int k = 0; k < 12; ++k) {
            double a = k * kPi / 6;
            double tipX = m + 440 * std::cos(a);
            double tipY = m + 440 * std::sin(a);
            // The spike's base lies on the line at radius 400, 0.06 radians (24 pixels) to either
            // side of its tip's direction.
            double lx = m + 400 * std::cos(a - 0.06);
            double ly = m + 400 * std::sin(a - 0.06);
            double rx = m + 400 * std::cos(a + 0.06);
            double ry = m + 400 * std::sin(a + 0.06);
            c.FillShape(
                [&](double x, double y) {
                    return PolygonDistance(x, y, {{lx, ly}, {tipX, tipY}, {rx, ry}});
                },
                gold, static_cast<int>(std::min({lx, rx, tipX}) - 3), static_cast<int>(std::min({ly, ry, tipY}) - 3),
                static_cast<int>(std::max({lx, rx, tipX}) + 3), static_cast<int>(std::max({ly, ry, tipY}) + 3));
            // The glyph stands midway between two spikes and between the lines at 360 and 400. The
            // extra quarter turn points its foot at the centre.
            Glyph(c, rng, m + 380 * std::cos(a + kPi / 12), m + 380 * std::sin(a + kPi / 12), 16,
                  a + kPi / 12 + kPi / 2, gold);
        }
        break;
    }
    // Takes ring 3 and also any other number; such a number would still seed its own glyphs.
    default: {
        ringLine(500, 3);
        ringLine(455, 3);
        for (int k = 0; k < 36; ++k) {
            double a = k * 2 * kPi / 36;
            // One glyph every 10 degrees, in the band between the two lines. For k = 0 it lies
            // right of the centre, turned by 90 degrees, so its head points outwards to the right.
            Glyph(c, rng, m + 477 * std::cos(a), m + 477 * std::sin(a), 17, a + kPi / 2, gold);
        }
        break;
    }
    }
    return c;
}

namespace {

// The fantasy chat's background: deep violet night with drifting mist and a vignette,
// a little larger than the portrait screen so it can drift with the phone's tilt.
Canvas FancyBackground()
{
    const int w = 660;
    const int h = 1400;
    Canvas c(w, h);
    Noise mist(5200);
    c.Shade([&](double x, double y) {
        double t = y / h;
        Color top = Color::Hex(0x1A1238);
        Color bottom = Color::Hex(0x3A2450);
        Color col = Mix(top, bottom, static_cast<float>(t));
        double n = mist.Fractal(x / 180.0, y / 120.0, 4);
        // Mist shows only where the noise exceeds 0.45 and takes at most 45 percent of the colour:
        // n = 0.65 gives 0.24.
        col = Mix(col, Color::Hex(0x6A4A8A), static_cast<float>(std::clamp((n - 0.45) * 1.2, 0.0, 0.45)));
        double dx = (x - w / 2.0) / (w / 2.0);
        double dy = (y - h / 2.0) / (h / 2.0);
        // Offsets run from -1 to 1 across the image, so the darkening starts where the squares sum
        // to 0.4, is 0.36 at the middle of a side and reaches its limit of 0.6 before the corners,
        // where the sum is 2.
        float vignette = static_cast<float>(std::clamp((dx * dx + dy * dy - 0.4) * 0.6, 0.0, 0.6));
        return Mix(col, Color::Hex(0x08050F), vignette);
    });
    Random rng(5201);
    for (int k = 0; k < 160; ++k) {
        c.Glow(rng.Range(0, w), rng.Range(0, h), rng.Range(0.6, 1.6), Color::Hex(0xF2E6FF),
               static_cast<float>(rng.Range(0.3, 0.9)));
    }
    return c;
}

// A white disc, tinted by the image that shows it: a dot of the typing
// bubble.
Canvas TypingDot()
{
    const int s = 64;
    Canvas c(s, s);
    c.FillShape([&](double x, double y) { return CircleDistance(x, y, s / 2.0, s / 2.0, 30.0); }, Color::Hex(0xFFFFFF));
    return c;
}

} // namespace

// The asset generator's MakeSprites uses Name unchanged as the file name and passes Alpha to the
// PNG writer. Alpha is false for the two images that are shaded over their whole area.
std::vector<Sprite> PaintSprites()
{
    std::vector<Sprite> sprites;
    Color blue = Color::Hex(0x3D8BFF);
    Color grey = Color::Hex(0xB8BEC8);
    Color white = Color::Hex(0xFFFFFF);
    sprites.push_back(
        {"end_chapter_message_recieved_3", Parchment(31, Color::Hex(0xF1E2BC), Color::Hex(0x7A4E22), -1), true});
    sprites.push_back({"end_chapter_message_sent", Parchment(32, Color::Hex(0xE4DCEB), Color::Hex(0x4E3A6E), 1), true});
    sprites.push_back({"end_chapter_selection",
                       Parchment(33, Color::Hex(0xF6E7C0), Color::Hex(0x9A6A1E), 0, Color::Hex(0xFFD76A, 0.9f)), true});
    sprites.push_back({"inputbutton_active", RoundButton(blue, true, false, white), true});
    sprites.push_back({"inputbutton_inactive", RoundButton(grey, true, false, white), true});
    sprites.push_back({"settingsbutton_active", RoundButton(blue, false, true, white), true});
    sprites.push_back({"settingsbutton_inactive", RoundButton(grey, false, true, white), true});
    sprites.push_back({"fancysettings", RuneGear(), true});
    sprites.push_back({"typing_dot", TypingDot(), true});
    sprites.push_back({"uidissolvenoise", DissolveNoise(), false});
    // The position in this list is the ring number handed to MagicCircleRing, so the order must
    // match its cases.
    const char* const rings[] = {"magiccircle_core", "magiccircle_inner", "magiccircle_center", "magiccircle_outer"};
    for (int ring = 0; ring < 4; ++ring) {
        sprites.push_back({rings[ring], MagicCircleRing(ring), true});
    }
    sprites.push_back({"fancy_background", FancyBackground(), false});
    return sprites;
}

} // namespace AssetGen

/*
 * Paints on a grid of float RGBA pixels, sampling shapes at pixel centres. FillShape and FillBelow
 * turn a signed distance or a curve height into coverage for Blend, and Glow feeds a falloff
 * weight to AddLight. Shade and VerticalGradient overwrite pixels instead, so they must run before
 * the layers meant to lie on top. Values stay in float until ToRgba8 quantises them. The free
 * distance functions describe shapes, which callers join with min and intersect with max.
 */
#include "image/Canvas.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

Canvas::Canvas(int w, int h, Color fill) : m_W(w), m_H(h), m_Pixels(static_cast<size_t>(w) * h, fill) {}

void Canvas::Blend(int x, int y, Color c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_W || y >= m_H) {
        return;
    }
    Color& d = m_Pixels[static_cast<size_t>(y) * m_W + x];
    float a = std::clamp(c.A * coverage, 0.0f, 1.0f);
    float outA = a + d.A * (1.0f - a);
    if (outA <= 0.0f) {
        d = Color{0, 0, 0, 0};
        return;
    }
    // Colours are stored without premultiplied alpha, so each side is weighted by its alpha and
    // the sum divided by the result's. White at 0.5 over opaque black gives outA 1 and channels of
    // 0.5.
    d.R = (c.R * a + d.R * d.A * (1.0f - a)) / outA;
    d.G = (c.G * a + d.G * d.A * (1.0f - a)) / outA;
    d.B = (c.B * a + d.B * d.A * (1.0f - a)) / outA;
    d.A = outA;
}

void Canvas::AddLight(int x, int y, Color c, float k)
{
    if (x < 0 || y < 0 || x >= m_W || y >= m_H) {
        return;
    }
    Color& d = m_Pixels[static_cast<size_t>(y) * m_W + x];
    float w = k * c.A;
    d.R = std::min(1.0f, d.R + c.R * w);
    d.G = std::min(1.0f, d.G + c.G * w);
    d.B = std::min(1.0f, d.B + c.B * w);
    d.A = std::min(1.0f, d.A + w);
}

void Canvas::Shade(const std::function<Color(double, double)>& shader)
{
    for (int y = 0; y < m_H; ++y) {
        for (int x = 0; x < m_W; ++x) {
            m_Pixels[static_cast<size_t>(y) * m_W + x] = shader(x + 0.5, y + 0.5);
        }
    }
}

void Canvas::VerticalGradient(const std::vector<std::pair<float, Color>>& stops)
{
    for (int y = 0; y < m_H; ++y) {
        float t = (y + 0.5f) / m_H;
        // Needs at least one stop, in ascending order. Rows above the first stop get its colour
        // because Mix clamps a negative t, and rows past the last keep that stop's colour.
        Color c = stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                float span = stops[i].first - stops[i - 1].first;
                c = Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1.0f);
                break;
            }
            c = stops[i].second;
        }
        for (int x = 0; x < m_W; ++x) {
            m_Pixels[static_cast<size_t>(y) * m_W + x] = c;
        }
    }
}

void Canvas::FillShape(const std::function<double(double, double)>& distance, Color c, int x0, int y0, int x1, int y1)
{
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(m_W, x1);
    y1 = std::min(m_H, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double d = distance(x + 0.5, y + 0.5);
            // A distance of 0 gives half coverage, -0.5 or less full and 0.5 or more none, so the
            // edge ramp is one pixel wide.
            float coverage = static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
            if (coverage > 0.0f) {
                Blend(x, y, c, coverage);
            }
        }
    }
}

void Canvas::FillBelow(const std::function<double(double)>& height, Color c)
{
    for (int x = 0; x < m_W; ++x) {
        double h = height(x + 0.5);
        // Height 100.3 gives row 99 nothing, row 100 0.7 and row 101 full, so starting one row
        // above floor(h) misses nothing.
        for (int y = std::max(0, static_cast<int>(std::floor(h)) - 1); y < m_H; ++y) {
            float coverage = static_cast<float>(std::clamp(y + 0.5 - h + 0.5, 0.0, 1.0));
            if (coverage > 0.0f) {
                Blend(x, y, c, coverage);
            }
        }
    }
}

void Canvas::Glow(double cx, double cy, double radius, Color c, float intensity)
{
    // At three radii the falloff is exp(-9), about 0.0001, so the square cut-off stays below the
    // threshold used in the loop at ordinary intensities.
    int reach = static_cast<int>(radius * 3.0) + 1;
    int x0 = std::max(0, static_cast<int>(cx) - reach);
    int x1 = std::min(m_W, static_cast<int>(cx) + reach);
    int y0 = std::max(0, static_cast<int>(cy) - reach);
    int y1 = std::min(m_H, static_cast<int>(cy) + reach);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double dx = (x + 0.5 - cx) / radius;
            double dy = (y + 0.5 - cy) / radius;
            float k = intensity * static_cast<float>(std::exp(-(dx * dx + dy * dy)));
            if (k > 0.002f) {
                AddLight(x, y, c, k);
            }
        }
    }
}

std::vector<unsigned char> Canvas::ToRgba8() const
{
    std::vector<unsigned char> out(m_Pixels.size() * 4);
    auto q = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        out[4 * i] = q(m_Pixels[i].R);
        out[4 * i + 1] = q(m_Pixels[i].G);
        out[4 * i + 2] = q(m_Pixels[i].B);
        out[4 * i + 3] = q(m_Pixels[i].A);
    }
    return out;
}

double CircleDistance(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry)
{
    double nx = (x - cx) / rx;
    double ny = (y - cy) / ry;
    double k = std::hypot(nx, ny);
    // Exact only on the outline: with rx 40 and ry 20, a point 10 pixels past the long end yields
    // 5, so edges there are softer.
    return (k - 1.0) * std::min(rx, ry);
}

double BoxDistance(double x, double y, double cx, double cy, double hw, double hh)
{
    double dx = std::abs(x - cx) - hw;
    double dy = std::abs(y - cy) - hh;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by, double r)
{
    double px = x - ax;
    double py = y - ay;
    double vx = bx - ax;
    double vy = by - ay;
    double len2 = vx * vx + vy * vy;
    // Zero-length segments collapse to a disc round the first end instead of dividing by zero.
    double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - vx * t, py - vy * t) - r;
}

// The sign comes from counting edge crossings, so either winding works. An empty list returns
// 1e18, which paints nothing.
double PolygonDistance(double x, double y, const std::vector<std::pair<double, double>>& points)
{
    double best = 1e18;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        auto [xi, yi] = points[i];
        auto [xj, yj] = points[j];
        best = std::min(best, SegmentDistance(x, y, xi, yi, xj, yj, 0.0));
        // The first test admits only edges that straddle y, so yj - yi can't be zero in the
        // division.
        if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

double RingDistance(double x, double y, double cx, double cy, double r, double halfWidth)
{
    return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth;
}

} // namespace AssetGen

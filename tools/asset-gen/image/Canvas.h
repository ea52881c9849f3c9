#pragma once

#include "image/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

// A floating-point RGBA picture with the few drawing operations the generated
// art needs. Shapes are given as signed distance functions in pixels (negative
// inside), which gives every edge the same soft one-pixel antialiasing.
class Canvas {
public:
    // A w x h canvas filled with the colour.
    Canvas(int w, int h, Color fill = Color{0, 0, 0, 0});

    int Width() const { return m_W; }
    int Height() const { return m_H; }

    // The colour at a pixel (the pixel must lie inside the canvas).
    Color At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_W + x]; }

    // Sets a pixel.
    void Set(int x, int y, Color c) { m_Pixels[static_cast<size_t>(y) * m_W + x] = c; }

    // Composites a colour over a pixel with the given coverage (source-over).
    void Blend(int x, int y, Color c, float coverage);

    // Adds light to a pixel (for glows), weighted by k; alpha rises to cover it.
    void AddLight(int x, int y, Color c, float k);

    // Fills every pixel with a colour chosen per pixel.
    void Shade(const std::function<Color(double x, double y)>& shader);

    // Fills a vertical gradient through colour stops (position 0 = top, 1 = bottom).
    void VerticalGradient(const std::vector<std::pair<float, Color>>& stops);

    // Paints a shape given by its distance function, inside the box [x0,x1) x [y0,y1).
    void FillShape(const std::function<double(double x, double y)>& distance, Color c, int x0, int y0, int x1, int y1);

    // Paints a shape over the whole canvas.
    void FillShape(const std::function<double(double x, double y)>& distance, Color c)
    {
        FillShape(distance, c, 0, 0, m_W, m_H);
    }

    // Paints everything below the curve y = height(x) (y grows downwards).
    void FillBelow(const std::function<double(double x)>& height, Color c);

    // Adds a soft round glow: light falling off as a Gaussian of the given radius.
    void Glow(double cx, double cy, double radius, Color c, float intensity);

    // Converts to 8-bit RGBA rows, top row first.
    std::vector<unsigned char> ToRgba8() const;

private:
    int m_W;
    int m_H;
    std::vector<Color> m_Pixels;
};

// Distance helpers for FillShape (all in pixels, negative inside).
double CircleDistance(double x, double y, double cx, double cy, double r);
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry);
double BoxDistance(double x, double y, double cx, double cy, double hw, double hh);
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by, double r);
double PolygonDistance(double x, double y, const std::vector<std::pair<double, double>>& points);
double RingDistance(double x, double y, double cx, double cy, double r, double halfWidth);

} // namespace AssetGen

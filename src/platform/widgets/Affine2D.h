#pragma once

#include <cmath>
#include <optional>

#include "platform/core/Vector2.h"

namespace Platform {

// A 2-D affine map (x' = a x + c y + tx, y' = b x + d y + ty): where the local
// space of a scene object lands on the canvas once the rotations, scales and
// positions of it and its ancestors are applied.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map after `o` (o applied first).
    Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Translate, then rotate by `degrees` (counter-clockwise), then scale: the local
    // placement of a child around its pivot.
    static Affine2D Placement(Vector2 position, float degrees, Vector2 scale)
    {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }

    // The inverse map, or nullopt when it collapses (a zero scale).
    std::optional<Affine2D> Inverse() const
    {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace Platform

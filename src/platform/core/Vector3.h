#pragma once

// A 3D vector: local positions (z kept for depth ordering of effects), Euler
// rotations in degrees, local scales and device tilt. Plain value type.

#include "platform/core/Vector2.h"

namespace Platform {

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0F) : x(xValue), y(yValue), z(zValue) {}
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0F) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;

    // The x and y components, dropping z.
    constexpr Vector2 XY() const { return {x, y}; }

    // Linear interpolation; t is not clamped.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

} // namespace Platform

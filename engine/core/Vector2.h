/*
 * A plain two-float value type whose operators return new vectors and whose compound forms are
 * built on them. Length-based work goes through magnitude() and the shared detail templates, which
 * rely on these operators and on a default-constructed vector being zero.
 */
#pragma once
// A 2D vector for screen and UI maths (x right, y up).
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for s == 0, which gives infinities or NaN; NormalizeOrZero tests the
    // length before it divides.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison: a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Saves the square root when lengths are only compared; (3, 4) gives 25.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for a (nearly) zero vector.
    Vector2 normalized() const { return detail::NormalizeOrZero(*this); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        // From (0, 0) towards (10, 0) with maxDelta 3 this gives (3, 0); a negative maxDelta steps
        // away from the target.
        return detail::MoveTowards(current, target, maxDelta);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) { return detail::ClampMagnitude(v, maxLength); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine

#pragma once
// A unit quaternion rotation in the left-handed world (x right, y up, z forward). Positive angles turn
// clockwise seen from the tip of the axis: a yaw of +90 turns forward into right, a pitch of +90 turns
// forward into down. Angles at the API are degrees.
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about Z, then x about X, then y about Y (q = Ry * Rx * Rz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler takes, each in [0, 360); at straight up or down the roll is 0.
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Angle in degrees and unit axis; the axis is right for no rotation.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Maps forward onto the given direction with the up side as close to up as it can be;
    // identity for a zero (or non-finite) forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The smallest rotation turning from into to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter way; t is clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees (negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // Applies o first, then this.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Approximate: true for (nearly) the same unit quaternion.
    constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }
};

} // namespace engine

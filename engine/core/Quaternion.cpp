/*
 * Builds rotations from angles, axes and directions, reads angles back and blends between
 * rotations. Normalize is the common guard: a quaternion of negligible or non-finite length
 * becomes identity. Since q and -q are the same rotation, the blends and Angle look at the sign of
 * the dot product or discard it. Euler and eulerAngles must keep the same multiplication order, or
 * angles would not survive a round trip.
 */
#include "engine/core/Quaternion.h"

#include <numbers>

#include <cmath>

namespace engine {

namespace {
// Quaternion of an orthonormal basis given as the images of right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a rotation the trace is 4w² - 1, so a positive one means w is large enough to divide by.
    // Otherwise the largest diagonal entry picks the component to solve first, which keeps s away
    // from zero. In each branch s is four times that component: the identity basis has trace 3, s
    // = 4 and w = 1.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(double radians) {
    // fmod keeps the sign, so -pi/2 gives -90 here and 270 after the shift.
    auto deg = static_cast<float>(std::fmod(radians * (180.0 / std::numbers::pi), 360.0));
    if (deg < 0.0f) {
        deg += 360.0f;
    }
    // Rounding can land a tiny negative on 360 exactly; -0 becomes 0 too.
    return deg >= 360.0f ? 0.0f : deg + 0.0f;
}
} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f;
    float hy = y * Mathf::Deg2Rad * 0.5f;
    float hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. Euler(0, 90, 0) uses a half angle of 45 degrees, so y and w
    // are both about 0.707.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix Ry * Rx * Rz, in double so angles near the poles stay exact.
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n <= 0.0 || !std::isfinite(n)) {
        return Vector3::zero();
    }
    // Dividing by the squared length gives correct matrix entries even when the quaternion is not
    // of unit length.
    double s = 2.0 / n;
    double m12 = s * (qy * qz - qw * qx); // -sin(pitch)
    double m02 = s * (qx * qz + qw * qy), m22 = 1.0 - s * (qx * qx + qy * qy);
    double m10 = s * (qx * qy + qw * qz), m11 = 1.0 - s * (qx * qx + qz * qz);
    double m00 = 1.0 - s * (qy * qy + qz * qz), m20 = s * (qx * qz - qw * qy);
    // Rounding may push the sine slightly past 1, where asin would return NaN.
    double sinPitch = std::fmax(-1.0, std::fmin(1.0, -m12));
    double pitch = std::asin(sinPitch);
    // Near the poles m02, m22, m10 and m11 all carry a factor cos(pitch) close to 0, so atan2
    // would read mostly rounding noise; m20 and m00 still hold the combined turn.
    if (std::fabs(sinPitch) > 1.0 - 1e-9) {
        // Straight up or down: yaw and roll share one axis, so put it all in yaw.
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) {
        return identity();
    }
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    // This is the sine of the half angle, the length of the vector part. Near zero the axis is
    // undefined, so a fixed one is returned instead of dividing.
    float s = std::sqrt(1.0f - cosHalf * cosHalf);
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (!Vector3::IsFinite(forward) || !Vector3::IsFinite(up)) {
        return identity();
    }
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Looking along up (or no up given): the shortest turn from forward keeps the most of the frame.
        return FromToRotation(Vector3::forward(), f);
    }
    // f and r are perpendicular unit vectors, so their cross product is already unit length and
    // replaces an up that was merely approximate.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    // Here the cross product and 1 + d both vanish, and the general formula below would collapse
    // to identity.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis at right angles to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // from lies along right, so another helper axis is needed.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // This is the wanted quaternion scaled by twice the cosine of the half angle, so normalizing
    // replaces the trigonometry. At 90 degrees d = 0 and w becomes 1/sqrt(2), the cosine of 45.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal inputs sinTheta approaches 0, so the linear weights stay. Otherwise, with d
    // = 0.5 and t = 0.5, theta is 60 degrees and both weights are about 0.577.
    if (d < 0.9995f) {
        float theta = std::acos(d);
        float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The cap prevents overshooting: 90 degrees apart with a limit of 30 gives t = 1/3. A negative
    // limit gives a negative t, which extrapolates away from the target.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    // Written as a negation so that NaN also ends in identity.
    if (!(n > 0.0f)) {
        return identity();
    }
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (!(m > 0.00001f) || !std::isfinite(m)) {
        return identity();
    }
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // acos is imprecise near 1, so angles below roughly 0.16 degrees read as 0; RotateTowards then
    // returns its target directly.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

} // namespace engine

/*
 * Builds, combines, applies and inverts 4x4 matrices addressed as (row, column). They act on
 * column vectors, so translation sits in column 3. TRS, LookAt and Ortho write only some cells and
 * rely on a default matrix being the identity, while Perspective starts from zero. Bad input
 * yields a fixed result instead of inf or NaN: the projections fall back to identity, and Inverse
 * to zero.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The rotated axes straight from the quaternion (the same rotation as q * v), scaled.
    Quaternion q = Quaternion::Normalize(rotation);
    // Doubled products for the rotation terms. A 90 degree turn about z has z = w = 0.7071, so zz
    // and wz are 1 and the rest 0; column 0 becomes (0, 1, 0) times scale.x, which turns x into y.
    const float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r(0, 0) = (1 - (yy + zz)) * scale.x, r(1, 0) = (xy + wz) * scale.x, r(2, 0) = (xz - wy) * scale.x;
    r(0, 1) = (xy - wz) * scale.y, r(1, 1) = (1 - (xx + zz)) * scale.y, r(2, 1) = (yz + wx) * scale.y;
    r(0, 2) = (xz + wy) * scale.z, r(1, 2) = (yz - wx) * scale.z, r(2, 2) = (1 - (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The inverse of the camera's rigid transform: transpose the rotation, rotate the eye back.
    Quaternion q = Quaternion::LookRotation(target - eye, up);
    Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    Matrix4x4 v;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            v(row, c) = axes[row][c];
        }
        // Moves the eye to the origin: looking along +z from z = 5 stores -5, so a point at z = 8
        // lands at depth 3.
        v(row, 3) = -Vector3::Dot(axes[row], eye);
    }
    return v;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = farPlane - nearPlane;
    // A zero-sized window or a degenerate frustum would fill the matrix with inf or NaN.
    if (!std::isfinite(f) || !(aspect > 0.0f) || !std::isfinite(aspect) || depth == 0.0f ||
        !std::isfinite(depth)) {
        return identity();
    }
    Matrix4x4 p = zero();
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // Maps near to -1 and far to 1 after the divide by w. With near 1 and far 3 the two entries
    // are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
    p(2, 2) = (farPlane + nearPlane) / depth;
    p(2, 3) = -2.0f * farPlane * nearPlane / depth;
    // Copies view z into w, which makes MultiplyPoint divide by depth.
    p(3, 2) = 1.0f;
    return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    float w = right - left;
    float h = top - bottom;
    float d = farPlane - nearPlane;
    if (w == 0.0f || h == 0.0f || d == 0.0f) {
        return identity();
    }
    Matrix4x4 o;
    o(0, 0) = 2.0f / w;
    o(1, 1) = 2.0f / h;
    o(2, 2) = 2.0f / d;
    // Shifts the centre of the range to 0. For left 0 and right 800 the scale is 0.0025 and the
    // offset -1, so 0 maps to -1 and 800 to 1.
    o(0, 3) = -(right + left) / w;
    o(1, 3) = -(top + bottom) / h;
    o(2, 3) = -(farPlane + nearPlane) / d;
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of the left matrix times column of the right one, so the right matrix acts
                // on a point first.
                sum += (*this)(row, k) * o(k, c);
            }
            r(row, c) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    Vector3 r = MultiplyVector(p) + Vector3{a(0, 3), a(1, 3), a(2, 3)};
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // Affine matrices give w = 1 and skip the divide; at w = 0 the undivided sum is returned,
    // since dividing would give inf or NaN.
    return (w != 1.0f && w != 0.0f) ? r / w : r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 t;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            t(row, c) = (*this)(c, row);
        }
    }
    return t;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactors from the 2x2 minors of the top two and bottom two rows, in double for accuracy.
    auto a = [this](int row, int c) {
        return static_cast<double>((*this)(row, c));
    };
    // s0 to s5 take column pairs 01, 02, 03, 12, 13 and 23 of the top rows, and c0 to c5 the same
    // pairs of the bottom rows. The determinant multiplies pairs that share no column, so the
    // indices in each product add up to 5.
    double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite value is refused. A uniform scale of 0.001 has a
    // determinant near 1e-9 and still inverts, while a zero scale on one axis does not.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero();
    }
    // The cofactors are already transposed here, so only the division by the determinant remains.
    double inv[4][4] = {
        {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
         a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
        {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
         -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
        {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
         a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
        {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
         -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0},
    };
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            r(row, c) = static_cast<float>(inv[row][c] / det);
        }
    }
    return r;
}

} // namespace engine

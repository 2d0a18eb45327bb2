#pragma once
// A column-major 4x4 float matrix, laid out as OpenGL expects (data() uploads without transposing).
//
// Conventions: world and view space are left-handed (x right, y up, z forward) and the camera looks
// down +Z. Perspective and Ortho map view space to GL clip space (x, y, z in [-w, w]; near -> -1,
// far -> +1), so no axis is flipped anywhere between world and screen.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Matrix4x4 {
    // m[column * 4 + row]; default is identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 z;
        for (float& v : z.m) {
            v = 0.0f;
        }
        return z;
    }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* data() const { return m; }

    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // World-to-view matrix of a camera at eye looking at target (view space looks down +Z).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());
    // fovDegrees is the vertical field of view; aspect is width / height. Invalid input gives identity.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Transforms a point, dividing by w for projective matrices.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }
    Matrix4x4 Transpose() const;
    // General inverse; a singular (or non-finite) matrix gives the zero matrix.
    Matrix4x4 Inverse() const;
};

} // namespace engine

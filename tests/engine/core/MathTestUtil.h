#pragma once
// Float comparisons shared by the math tests.
#include "engine/core/Quaternion.h"

#include <numbers>

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Same rotation, whichever sign the quaternion has. The chord between the two quaternions keeps
// small angles precise, where acos of a float dot would not.
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, double toleranceDegrees = 1e-2) {
    double s = Quaternion::Dot(actual, expected) < 0.0f ? -1.0 : 1.0;
    double dx = actual.x - s * expected.x, dy = actual.y - s * expected.y;
    double dz = actual.z - s * expected.z, dw = actual.w - s * expected.w;
    double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    EXPECT_LT(4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 180.0 / std::numbers::pi, toleranceDegrees)
        << actual.x << " " << actual.y << " " << actual.z << " " << actual.w;
}

} // namespace engine::test

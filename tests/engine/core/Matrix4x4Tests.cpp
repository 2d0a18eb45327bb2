/*
 * Checks matrices by their effect on points with known results, and inverses by multiplying back
 * to the identity. Together the cases fix the conventions: scale before rotation before
 * translation, column-major storage, positive z in front of the viewer, and depth from -1 to 1
 * after projection.
 */
#include "engine/core/Matrix4x4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::test::ExpectNear;

namespace {
void ExpectIdentity(const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
        }
    }
}
} // namespace

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    struct Case {
        Vector3 position, euler, scale;
    };
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, Case{{1, -2, 3}, {30, 45, 60}, {2, 0.5f, 3}},
                   Case{{100, 50, -20}, {-80, 190, 10}, {0.01f, 1, 4}}}) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectIdentity(m * m.Inverse());
        ExpectIdentity(m.Inverse() * m);
    }
    // A projection's bottom row differs from that of a TRS matrix, so Inverse has to handle the
    // general case.
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 500);
    ExpectIdentity(p * p.Inverse());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (3, 2, 3). As a vector,
    // below, it skips the move.
    ExpectNear(m.MultiplyPoint(Vector3::forward()), {3, 2, 3});
    ExpectNear(m.MultiplyVector(Vector3::forward()), {2, 0, 0});
    EXPECT_EQ(m.data()[12], 1.0f); // column-major: translation in the last column
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // A y scale of 0 flattens space, so no inverse exists.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    Matrix4x4 inv = flat.Inverse();
    for (float v : inv.m) {
        EXPECT_EQ(v, 0.0f);
    }
}

TEST(Matrix4x4, ViewAndProjectionLookDownPositiveZIntoGlClipSpace) {
    // The viewer stands 10 behind the origin, which therefore lies at z 10 in view space.
    Matrix4x4 view = Matrix4x4::LookAt({0, 0, -10}, Vector3::zero());
    ExpectNear(view.MultiplyPoint(Vector3::zero()), {0, 0, 10});
    ExpectNear(view.MultiplyPoint({1, 1, 0}), {1, 1, 10});
    Matrix4x4 turned = Matrix4x4::LookAt(Vector3::zero(), {5, 0, 0});
    ExpectNear(turned.MultiplyPoint({5, 0, 0}), {0, 0, 5});
    // When facing +X, world +Z is on the left, hence the negative x.
    ExpectNear(turned.MultiplyPoint({0, 0, 5}), {-5, 0, 0});

    // With 90 degrees of vertical view, half the height at distance 1 is tan 45 = 1, and aspect 2
    // makes half the width 2.
    Matrix4x4 proj = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(proj.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    ExpectNear(proj.MultiplyPoint({0, 0, 100}), {0, 0, 1});
    ExpectNear(proj.MultiplyPoint({2, 1, 1}), {1, 1, -1}); // the right and top edges of the near plane
    // A zero aspect gives no usable projection, and the identity comes back instead.
    ExpectIdentity(Matrix4x4::Perspective(60, 0, 0.1f, 100));

    // Near 0 maps to depth -1 and far 10 to 1, as in the perspective case.
    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(ortho.MultiplyPoint({2, 1, 10}), {1, 1, 1});
    ExpectNear(ortho.MultiplyPoint({-2, -1, 0}), {-1, -1, -1});
}

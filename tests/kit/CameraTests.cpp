/*
 * Checks how the camera controller turns, orbits its target, avoids walls and aims. Rotate changes
 * yaw and pitch targets, and engine frames then ease the actual angles towards them and place the
 * camera transform. The turning test therefore reads the targets without running a frame, while
 * the orbit and wall tests run frames and read the transform.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "kit/character/CameraController.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using kit::CameraController;

namespace {
struct CameraTest : ::testing::Test {
    Engine engine;
    CameraController& camera = GameObject::Create("Camera").AddComponent<CameraController>();
    void SetUp() override {
        Log::SetEchoToStderr(false);
        // The threshold, factor and pitch limits are fixed here because the expected numbers in
        // the turning test are worked out from them.
        camera.minimumSpeedForFasterTurn = 0.5f;
        camera.states[0].rotationSensitivity = 4.0f;
        camera.states[0].minRotation = -30.0f;
        camera.states[0].maxRotation = 60.0f;
    }
    // The sensitivity is static and shared by all controllers, so it is cleared to keep one test's
    // value out of the next.
    void TearDown() override { CameraController::sensitivity.reset(); }
};
} // namespace

TEST_F(CameraTest, TurningFollowsSensitivityStateFactorAndTheFastTurnRule) {
    struct Case {
        std::optional<float> sensitivity;
        float vertical, horizontal;
        float yawAfter, pitchAfter; // from yaw 0, pitch 10
    };
    // Each axis turns by sensitivity times input times 4, tripled once the mean of both absolute
    // inputs reaches 0.5. In the fifth row the mean of 0.6 and 0.4 is 0.5, so yaw changes by 3 *
    // 0.5 * -0.4 * 4 = -2.4 and pitch rises by 3 * 0.5 * 0.6 * 4 = 3.6.
    const Case cases[] = {
        {std::nullopt, 0.0f, 0.4f, 0.8f, 10.0f}, // unset: 0.5 * 0.4 * 4
        {1.0f, 0.0f, 0.4f, 1.6f, 10.0f},         // doubled sensitivity doubles the turn
        {0.5f, 0.2f, 0.0f, 0.0f, 9.6f},          // pitch falls as vertical rises
        {0.5f, 0.0f, 1.0f, 6.0f, 10.0f},         // mean 0.5 reaches the threshold: 3 * 0.5 * 1 * 4
        {0.5f, -0.6f, -0.4f, -2.4f, 13.6f},      // mean 0.5 again, both axes tripled
        {0.5f, 0.1f, 0.8f, 1.6f, 9.8f},          // mean 0.45: below the threshold
        {1.0f, 10.0f, 0.0f, 0.0f, -30.0f},       // pitch kept at the state's minimum
        {1.0f, -10.0f, 0.0f, 0.0f, 60.0f},       // and at its maximum
    };
    for (const Case& c : cases) {
        CameraController::sensitivity = c.sensitivity;
        camera.yawTarget = 0.0f;
        camera.pitchTarget = 10.0f;
        camera.Rotate(c.vertical, c.horizontal);
        EXPECT_NEAR(camera.yawTarget, c.yawAfter, 1e-4f) << c.vertical << "," << c.horizontal;
        EXPECT_NEAR(camera.pitchTarget, c.pitchAfter, 1e-4f) << c.vertical << "," << c.horizontal;
    }
}

TEST_F(CameraTest, TheCameraOrbitsItsTargetAndEasesTowardsTheTargets) {
    auto& player = GameObject::Create("Player");
    player.transform().SetPosition({5, 0, 5});
    camera.target = &player;
    camera.pitchTarget = 0.0f;
    engine.RunFrames(1);
    const auto& state = camera.state();
    // With yaw and pitch at 0 the camera looks along +z, so its place is the pivot plus the
    // shoulder offset, moved back by the distance. It must be there after one frame, unlike a
    // changed yaw, which takes time.
    Vector3 behind = player.transform().position() + state.pivotOffset + state.shoulderOffset -
                     Vector3::forward() * state.distance;
    EXPECT_LT(Vector3::Distance(camera.cameraTransform().position(), behind), 1e-3f);
    camera.yawTarget = 90.0f;
    engine.RunFrames(1);
    EXPECT_GT(camera.yaw(), 0.0f);
    EXPECT_LT(camera.yaw(), 90.0f) << "eased, not snapped";
    engine.RunSeconds(2.0f);
    EXPECT_NEAR(camera.yaw(), 90.0f, 0.01f);
    EXPECT_NEAR(camera.cameraTransform().forward().x, 1.0f, 1e-3f) << "looking along +x after a right turn";
}

TEST_F(CameraTest, AWallBehindThePlayerPullsTheCameraInFrontOfIt) {
    engine.AddSystem<PhysicsSystem>();
    auto& player = GameObject::Create("Player");
    player.AddComponent<SphereCollider>().SetCenter({0, 1.6f, 0}); // the target's own body is ignored
    auto& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 1.6f, -2.0f});
    // The wall is 0.2 thick around z = -2, so its near face is at -1.9. The camera must end in
    // front of that, yet stay behind -1.0 and not collapse onto the player.
    wall.AddComponent<BoxCollider>().SetSize({4, 4, 0.2f});
    camera.target = &player;
    camera.pitchTarget = 0.0f;
    engine.RunFrames(2);
    const float z = camera.cameraTransform().position().z;
    EXPECT_GT(z, -1.9f) << "in front of the wall";
    EXPECT_LT(z, -1.0f);
}

TEST_F(CameraTest, AimingPutsThePointOnTheScreenCentreRayBesideTheTarget) {
    auto& player = GameObject::Create("Player");
    player.transform().SetPosition({1, 0, -2});
    camera.target = &player;
    engine.RunFrames(1);
    const Vector3 points[] = {{4, 1, 8}, {-6, 0.5f, -3}, {1, 0.2f, 3}, {9, 3, -2}};
    for (Vector3 point : points) {
        camera.AimAt(point);
        const auto& eye = camera.cameraTransform();
        const Vector3 to = point - eye.position();
        // Removing the part along the view direction leaves the distance of the point from the
        // centre ray. That distance is also small for a point behind the camera, so the sign of
        // the dot product is checked as well.
        const Vector3 off = to - eye.forward() * Vector3::Dot(to, eye.forward());
        EXPECT_LT(off.magnitude(), 0.01f) << point.x << "," << point.z;
        EXPECT_GT(Vector3::Dot(to, eye.forward()), 0.0f);
        const Vector3 head = player.transform().position() + camera.state().pivotOffset;
        EXPECT_LT(Vector3::Dot(head - eye.position(), eye.right()), -0.4f)
            << "the character stands left of the centre";
    }
}

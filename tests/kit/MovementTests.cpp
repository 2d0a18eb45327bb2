/*
 * Checks how a physically simulated character stands, walks, jumps and reacts to pushes. The
 * fixture builds an engine, a floor and a player, and runs half a second so that the player has
 * settled before a test begins. Tests then set inputs or call the controller, run the engine
 * forward and compare position, velocity and state flags. Values read straight after a call, with
 * no run in between, show its immediate effect.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "tests/support/Floor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace engine;
using kit::CharacterController;

namespace {
// A floor and a physical player standing on it.
struct MovementTest : ::testing::Test {
    Engine engine;
    CharacterController* player = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        Log::SetEchoToStderr(false);
        engine.AddSystem<PhysicsSystem>();
        MakeFloor(100);
        auto& go = GameObject::Create("Player");
        go.transform().SetPosition({0, 0.05f, 0});
        body = &go.AddComponent<Rigidbody>();
        auto& capsule = go.AddComponent<CapsuleCollider>();
        // The capsule is 1.8 high and centred at 0.9, so its bottom lies at the object's origin
        // and a settled player has a y close to 0.
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        go.AddComponent<kit::Health>();
        player = &go.AddComponent<CharacterController>();
        engine.RunSeconds(0.5f);
    }
    Vector3 position() const { return player->transform().position(); }
};
} // namespace

TEST_F(MovementTest, APlayerStandsWalksAndJumps) {
    ASSERT_TRUE(player->isGrounded());
    EXPECT_NEAR(position().y, 0.0f, 0.05f) << "standing on the floor";
    EXPECT_TRUE(body->freezeRotation());
    player->moveInput = {1, 0};
    engine.RunSeconds(1.0f);
    EXPECT_NEAR(position().x, player->walkSpeed, 0.4f);
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-2f);
    player->moveInput = {};
    engine.RunSeconds(0.2f);

    ASSERT_TRUE(player->Jump());
    EXPECT_FALSE(player->Jump()) << "no second jump in the air";
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i) {
        engine.RunFrames(1);
        highest = std::max(highest, position().y);
        // The height condition keeps a grounded report from before the take-off from counting as
        // the landing. Without a landing the loop gives up after 120 frames.
        landed = highest > 0.5f && player->isGrounded();
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(player->isJumping());
}

TEST_F(MovementTest, APushLaunchesOnlyAGroundedPlayerAndOtherwiseGetsItUp) {
    struct Case {
        const char* state;
        std::function<void(CharacterController&)> enter;
        bool launched;
    };
    const std::vector<Case> cases{
        {"grounded", [](CharacterController&) {}, true},
        {"rolling", [](CharacterController& c) { c.isRolling = true; }, false},
        {"prone", [](CharacterController& c) { c.isProne = true; }, false},
        {"ragdolled", [](CharacterController& c) { c.Ragdoll(); }, false},
        {"in the air", [](CharacterController& c) { c.Jump(); }, false},
    };
    for (const Case& c : cases) {
        // Lets a launch or jump from the previous case come down, since the cases share one
        // player.
        engine.RunSeconds(1.5f); // settle
        ASSERT_TRUE(player->isGrounded()) << c.state;
        c.enter(*player);
        // Read after enter, so that speed the state itself gives at once is not counted as the
        // push's gain.
        const Vector3 before = body->velocity();
        player->Push({0, 1, 0}, 0.5f);
        const float gained = body->velocity().y - before.y;
        if (c.launched) {
            // The push is an impulse of 200 times its strength, divided by the mass: strength 0.5
            // gives 100, which on a body of mass 50 would add 2 m/s.
            EXPECT_NEAR(gained, 200.0f * 0.5f / body->mass(), 0.05f) << c.state;
            EXPECT_TRUE(player->isJumping()) << c.state;
        } else {
            EXPECT_NEAR(gained, 0.0f, 1e-3f) << c.state;
            EXPECT_FALSE(player->isRolling || player->isProne || player->isRagdolled())
                << c.state << " gets up";
        }
    }
}

TEST_F(MovementTest, ANonFinitePushIsLoggedAndChangesNothing) {
    ASSERT_TRUE(player->isGrounded());
    LogCapture log;
    player->Push({0, std::numeric_limits<float>::quiet_NaN(), 0}, 1.0f);
    player->Push({0, 1, 0}, std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(player->isJumping());
    // Steps the engine after the rejected pushes, because a bad velocity would reach the position
    // only when the body next moves.
    engine.RunFrames(2);
    EXPECT_TRUE(Vector3::IsFinite(position()));
    EXPECT_TRUE(player->isGrounded());
}

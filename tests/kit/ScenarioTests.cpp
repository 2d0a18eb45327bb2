/*
 * Plays short scenes with a player, a camera and a zombie, and checks the outcome after some
 * seconds of engine time. The fixture adds no physics system and no rigid bodies, so the distances
 * come from the characters' own movement. SetUp tags the player, links it with the camera and runs
 * one frame after making the hub, all before a test body starts. The zombie is given no target by
 * the test and has to find the player itself.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kit/ai/ZombieAI.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"

#include <gtest/gtest.h>

using namespace engine;
using kit::CharacterController;
using kit::Health;

namespace {
// Counts death events. It is a component on an object of its own, and its method is registered as
// the listener.
struct Deaths : Behaviour {
    int count = 0;
    void OnDeath() { ++count; }
};

// A player tagged "Player" with health and a camera, found by the scene hub.
struct ScenarioTest : ::testing::Test {
    // Must stay the first member: members are initialised in declaration order, and the
    // initialisers below already create objects and add components.
    Engine engine;
    GameObject& playerObject = GameObject::Create("Player");
    Health& playerHealth = playerObject.AddComponent<Health>();
    CharacterController& player = playerObject.AddComponent<CharacterController>();
    kit::CameraController& camera = GameObject::Create("Camera").AddComponent<kit::CameraController>();

    void SetUp() override {
        Log::SetEchoToStderr(false);
        playerObject.SetTag("Player");
        camera.target = &playerObject;
        player.SetCameraController(&camera);
        player.moveReference = &camera.gameObject();
        GameObject::Create("Hub").AddComponent<kit::SceneHub>();
        engine.RunFrames(1);
    }

    CharacterController& Zombie(Vector3 at) {
        auto& go = GameObject::Create("Zombie");
        go.transform().SetPosition(at);
        go.AddComponent<Health>().maxHealth = 50;
        auto& controller = go.AddComponent<CharacterController>();
        go.AddComponent<kit::ZombieAI>();
        return controller;
    }
};
} // namespace

TEST_F(ScenarioTest, ThePlayerWalksRelativeToTheCameraAndRunsFaster) {
    camera.yawTarget = 90.0f; // the camera looks along +x
    camera.Snap();
    player.moveInput = {0, 1};
    engine.RunSeconds(1.0f);
    const Vector3 walked = playerObject.transform().position();
    EXPECT_NEAR(walked.x, player.walkSpeed, 0.15f) << "forward is the camera's forward";
    EXPECT_NEAR(walked.z, 0.0f, 0.05f);
    EXPECT_NEAR(playerObject.transform().forward().x, 1.0f, 1e-3f) << "turned to where it walks";
    player.runInput = true;
    engine.RunSeconds(1.0f);
    // Measured from where the walk ended, so only the second spent running counts.
    EXPECT_NEAR(playerObject.transform().position().x - walked.x, player.runSpeed, 0.15f);
    player.allMovementDisabled = true;
    const Vector3 stopped = playerObject.transform().position();
    engine.RunSeconds(0.5f);
    // Exact equality is meant: moveInput and runInput are both still set, and the player must not
    // move at all.
    EXPECT_EQ(playerObject.transform().position(), stopped);
}

TEST_F(ScenarioTest, AZombieWalksUpToThePlayerAndHurtsItOncePerCooldownUntilItDies) {
    CharacterController& zombie = Zombie({0, 0, 8});
    auto& ai = *zombie.GetComponent<kit::ZombieAI>();
    auto& deaths = GameObject::Create("deaths").AddComponent<Deaths>();
    playerHealth.onDeath.Add(&deaths, &Deaths::OnDeath);
    engine.RunSeconds(2.0f);
    // Two seconds at walkSpeed lead from z 8 to 8 - 2 * walkSpeed; half a metre is allowed for
    // lost time.
    EXPECT_LT(zombie.transform().position().z, 8.0f - 2.0f * zombie.walkSpeed + 0.5f) << "walking in";
    EXPECT_EQ(playerHealth.currentHealth, 100.0f);
    engine.RunSeconds(1.0f);
    EXPECT_LE(Vector3::Distance(zombie.transform().position(), playerObject.transform().position()),
              ai.attackDistance + 0.1f);
    EXPECT_EQ(playerHealth.currentHealth, 100.0f - ai.attackDamage) << "one hit so far";
    engine.RunSeconds(10.0f);
    EXPECT_TRUE(player.isDead());
    EXPECT_TRUE(player.isRagdolled()) << "the dead fall over";
    // The zombie had ten seconds beside its victim, yet the death may be announced only once.
    EXPECT_EQ(deaths.count, 1);

    player.Resurrect(100);
    EXPECT_FALSE(player.isDead());
    EXPECT_FALSE(player.isRagdolled());
    // Done before another frame runs, so no blow can land between the resurrection and the
    // zombie's death. 1000 is far above its maximum of 50.
    zombie.health()->DoDamage(1000, {}, &playerObject);
    engine.RunSeconds(5.0f);
    EXPECT_EQ(playerHealth.currentHealth, 100.0f) << "a dead zombie does no harm";
}

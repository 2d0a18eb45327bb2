// The gadget templates as the sandbox spawns them: each carries its behaviour with every reference set.
#include "content/templates/Catalogue.h"
#include "content/templates/Gadgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/sandbox/FireWork.h"
#include "game/sandbox/Mine.h"
#include "game/sandbox/Neon.h"
#include "game/sandbox/RocketEngine.h"
#include "game/sandbox/TNTBarrel.h"
#include "game/sandbox/TrampolineTrigger.h"
#include "game/sandbox/Turret.h"
#include "kit/character/Health.h"

#include <gtest/gtest.h>

using namespace Items::SpawnObjects;

namespace {
// The engine is a member, so it exists before the constructor body adds the physics system and
// registers the templates. No test here runs a frame: what is checked is the state right after
// spawning.
struct GadgetTemplates : ::testing::Test {
    engine::Engine engine;
    GadgetTemplates() {
        engine::Log::SetEchoToStderr(false);
        engine.AddSystem<engine::PhysicsSystem>();
        content::RegisterTemplates();
    }
    ~GadgetTemplates() override { engine::Log::SetEchoToStderr(true); }

    // Looks for the behaviour on the spawned object and below it, so a template may keep it on a
    // child. The reference stays good while the object lives, which here is until the engine goes.
    // All gadgets are spawned at the same point, which does no harm as no frame moves them.
    template <class T> static T& Spawn(const char* name) {
        auto* go =
            engine::Instantiate(*engine::Template::Get(name), {0, 1, 0}, engine::Quaternion::identity());
        EXPECT_NE(go, nullptr) << name;
        auto* behaviour = go->GetComponentInChildren<T>();
        EXPECT_NE(behaviour, nullptr) << name;
        return *behaviour;
    }
};
} // namespace

TEST_F(GadgetTemplates, EachGadgetCarriesItsBehaviourWithItsEffectsSoundsAndTemplates) {
    auto& rocket = Spawn<RocketEngine>("RocketEngine");
    // The references are asserted before they are followed, so a template with a missing effect
    // fails with a message instead of a crash.
    ASSERT_TRUE(rocket._forceEffect);
    EXPECT_FALSE(rocket._forceEffect->isPlaying()) << "made idle";
    ASSERT_TRUE(rocket._forceSound);
    EXPECT_TRUE(rocket._forceSound->loop);

    auto& neon = Spawn<Neon>("NeonLight");
    ASSERT_TRUE(neon._meshRenderer);
    // Read from the material that is really drawn, so a glow set anywhere else would not count.
    EXPECT_GT(neon._meshRenderer->drawnMaterial().glow, 0) << "glows beyond the eight lit neons";
    // Exactly one light is wanted, and the check is fatal because the next line reads index 0.
    ASSERT_EQ(neon._lights.size(), 1u);
    EXPECT_EQ(neon._lights[0]->type, engine::LightType::Point);

    auto& trampoline = Spawn<TrampolineTrigger>("Trampoline");
    EXPECT_EQ(trampoline._playerTag, "Player");
    ASSERT_TRUE(trampoline._pushDirectionTF);
    // For a direction of length 1, a y above 0.99 means a tilt of at most about 8 degrees from
    // straight up.
    EXPECT_GT(trampoline._pushDirectionTF->transform().forward().y, 0.99f);

    auto& firework = Spawn<FireWork>("Firework");
    ASSERT_TRUE(firework._soundEffect);
    // Compares addresses: the sound must sit on another game object than the firework behaviour.
    EXPECT_NE(&firework._soundEffect->gameObject(), &firework.gameObject()) << "a child of its own";
    EXPECT_TRUE(firework._flyEffect);
    EXPECT_NE(firework._explosion, nullptr);

    auto& barrel = Spawn<TNTBarrel>("ExplosiveBarrel");
    EXPECT_NE(barrel._explosionTemplate, nullptr);
    EXPECT_EQ(barrel._explosionLifeTime, 5);
    // GetComponent looks at the barrel's own object, so the health must sit beside the behaviour
    // and not on a child.
    EXPECT_NE(barrel.GetComponent<kit::Health>(), nullptr) << "what a shot sets off";

    EXPECT_NE(Spawn<Mine>("Mine")._explosionTemplate, nullptr);

    auto& turret = Spawn<Turret>("Turret");
    EXPECT_NE(turret._bulletTemplate, nullptr);
    EXPECT_NE(turret._shotEffect, nullptr);
    EXPECT_NE(turret._shotSound, nullptr);
    // Both transforms must be set; one alone makes the condition false.
    EXPECT_TRUE(turret._bulletSpawnPoint && turret._turretHead);
    EXPECT_EQ(turret._turnSpeed, 100);
    EXPECT_NE(turret.GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(turret.GetComponent<kit::Health>(), nullptr);
    // Each team needs exactly one usable row. A row with an empty tag adds nothing and leaves the
    // count at 0, and a team listed twice gives 2, so both mistakes fail. A new team has to be
    // added to this list to be covered.
    for (auto team : {TurretTarget::Red, TurretTarget::Blue, TurretTarget::Zombie, TurretTarget::Player}) {
        int rows = 0;
        for (auto& row : turret._targetsTags)
            rows += row.type == team && !row.tag.empty() ? 1 : 0;
        EXPECT_EQ(rows, 1) << "team " << static_cast<int>(team);
    }
}

/*
 * Runs particle systems on the null backend through simulated time and checks how many particles
 * live, where they are and how they look. Emission is off by default here, so a test gets the
 * particles it asks for by burst, by rate or by Emit(). The expected counts follow from the
 * one-second lifetime set in the fixture and the seconds the engine is run.
 */
#include "RenderTestScene.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using engine::test::RenderScene;

namespace {
struct Particles : RenderScene {
    ParticleSystem& AddSystem(const char* name = "Effect", Transform* parent = nullptr) {
        auto& go = GameObject::Create(name, parent);
        auto& system = go.AddComponent<ParticleSystem>();
        // With no steady emission a test can count its particles exactly. A test that wants a
        // stream sets the rate itself.
        system.emissionRate = 0;
        system.startLifetime = 1.0f;
        return system;
    }
};
} // namespace

TEST_F(Particles, ABurstLivesItsLifetimeAndShrinksAndFadesOverIt) {
    AddCamera();
    auto& system = AddSystem();
    system.loop = false;
    system.duration = 0.2f;
    system.bursts = {{0, 10}};
    system.startSize = 1.0f;
    system.endSize = 0.0f;
    system.startColor = Color::white();
    system.endColor = Color::clear();
    engine.RunSeconds(0.5f);
    ASSERT_EQ(system.particleCount(), 10);
    // The burst is born at time 0, so after 0.5 s of a 1 s lifetime its particles are halfway from
    // size 1 to 0 and from alpha 1 to 0. The tolerance leaves room for whole frames.
    const Particle& p = system.particles().front();
    EXPECT_NEAR(system.SizeOf(p), 0.5f, 0.05f);
    EXPECT_NEAR(system.ColorOf(p).a, 0.5f, 0.05f);
    EXPECT_EQ(render.lastFrame().particleTriangles.size(), 10u * 6);
    EXPECT_FALSE(system.isPlaying()) << "a single cycle ends after its duration";

    // 0.5 + 0.6 = 1.1 s is past the lifetime. With looping off nothing replaces the burst, so the
    // system is no longer alive.
    engine.RunSeconds(0.6f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, StoppedParticlesRunOutAndNoNewOnesAreBorn) {
    auto& system = AddSystem();
    system.emissionRate = 60;
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(system.isPlaying()) << "plays on awake";
    int alive = system.particleCount();
    // 60 per second for 0.5 s gives about 30, and none has reached its lifetime yet.
    EXPECT_GT(alive, 20);

    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    engine.RunSeconds(0.5f);
    // The youngest particles were born just before Stop() and are now about 0.5 s old. The next
    // 0.6 s take them past 1 s.
    EXPECT_GT(system.particleCount(), 0) << "emitted particles live on";
    EXPECT_LE(system.particleCount(), alive);
    EXPECT_TRUE(system.IsAlive());
    engine.RunSeconds(0.6f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Particles, PlayAndStopReachTheChildSystems) {
    auto& parent = AddSystem("Flame");
    auto& child = AddSystem("Smoke", &parent.transform());
    parent.Stop();
    EXPECT_FALSE(child.isPlaying());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying()) << "without children only this system stops";
}

TEST_F(Particles, ShapesEmitWithinTheirRadiusAroundTheObject) {
    for (ParticleShape shape : {ParticleShape::Sphere, ParticleShape::Cone}) {
        auto& system = AddSystem();
        system.transform().SetPosition({5, 0, 0});
        system.shape = shape;
        system.shapeRadius = 2.0f;
        // Without speed the particles stay where they were born, so their distance from the object
        // is the emission distance itself.
        system.startSpeed = 0;
        system.Emit(200);
        for (auto& p : system.particles())
            ASSERT_LE(Vector3::Distance(p.position, {5, 0, 0}), 2.0f + 1e-4f);
    }
}

TEST_F(Particles, StandStillWhileGameTimeIsPaused) {
    auto& system = AddSystem();
    system.bursts = {{0, 5}};
    engine.RunFrames(1);
    Time::SetTimeScale(0);
    // Five seconds would outlast the one-second lifetime many times over if the particles aged in
    // unscaled time.
    engine.RunSeconds(5);
    EXPECT_EQ(system.particleCount(), 5);
}

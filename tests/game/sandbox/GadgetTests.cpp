/*
 * Exercises the sandbox gadgets that push, glow, launch or explode, in a world without gravity
 * unless a test turns it on. Blasts are instances of an empty template registered under one name,
 * and the number of live objects with that name tells whether a gadget went off and how often.
 * Rockets and fireworks come from fixture helpers, the other gadgets are put together inside their
 * tests. The checks then read velocities, colours, sounds and blasts after a set number of frames
 * or seconds.
 */
#include "GadgetWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FixedRandom.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/sandbox/FireWork.h"
#include "game/sandbox/Mine.h"
#include "game/sandbox/Neon.h"
#include "game/sandbox/RocketEngine.h"
#include "game/sandbox/TNTBarrel.h"
#include "game/sandbox/TrampolineTrigger.h"
#include "kit/character/CharacterController.h"

using namespace Items::SpawnObjects;
using engine::Vector3;

namespace {
struct GadgetTest : GadgetWorld {
    GadgetTest() {
        engine::Physics::SetGravity({0, 0, 0}); // the gadgets' own pushes, nothing else
        engine::Template::Register("TestBlast", [](engine::GameObject&) {});
    }
    // Gravity is global, so it has to be put back for whichever test runs next in the same
    // process.
    ~GadgetTest() override { engine::Physics::SetGravity({0, -9.81f, 0}); }

    // Counts the blasts alive at this moment, not those so far: one whose lifetime is over drops
    // out of the sum.
    static int Blasts() {
        int count = 0;
        for (auto* go : engine::detail::LoadedObjects(false))
            count += go->name() == "TestBlast" ? 1 : 0;
        return count;
    }

    // A floating rocket engine: a capsule along X centred at `center`, 10 kg.
    static RocketEngine& Rocket(Vector3 center,
                                engine::Quaternion rotation = engine::Quaternion::identity()) {
        auto& go = engine::GameObject::Create("RocketEngine");
        go.transform().SetRotation(rotation);
        go.AddComponent<engine::Rigidbody>().SetMass(10);
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(0);
        capsule.SetCenter(center);
        auto& flame =
            engine::GameObject::Create("Flame", &go.transform()).AddComponent<engine::ParticleSystem>();
        // A flame that played from the start would hide whether the engine's switch is what starts
        // it.
        flame.playOnAwake = false;
        auto& rocket = go.AddComponent<RocketEngine>();
        rocket._forceEffect = &flame;
        rocket._minEffectEmit = 0.1f;
        rocket._maxEffectEmit = 0.3f;
        return rocket;
    }
};
} // namespace

TEST_F(GadgetTest, ARocketEnginePushesAlongItsOwnMinusXThroughItsCentreOfMassOnlyWhileOnWithForce) {
    auto& rocket = Rocket({0, 0, 0.5f}, engine::Quaternion::Euler(0, 90, 0)); // -X is world +Z
    rocket.transform().SetPosition({0, 5, 0});
    auto* body = rocket.GetComponent<engine::Rigidbody>();
    // The capsule is shifted by 0.5 on local Z. A push along -X through the object's origin would
    // miss the centre of mass and spin the body, so the final check for no spin depends on this
    // offset.
    EXPECT_EQ(body->centerOfMass(), Vector3(0, 0, 0.5f));
    rocket.SetForce(5, 0.5f);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(body->velocity(), Vector3::zero()) << "off";
    rocket.SetForce(0, 0.5f);
    rocket.SetEngineState(true);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(body->velocity(), Vector3::zero()) << "on without force";
    rocket.SetForce(2, 0.5f);
    engine.RunFrames(3); // three frames of 1/60 s hold two or three fixed steps of 0.02 s
    const Vector3 v = body->velocity();
    // One step adds 2 / 10 = 0.2 to the speed, so two steps give 0.4 and three give 0.6. Comparing
    // with the nearest multiple of 0.2 accepts either, and the next check rules out a single step
    // or none.
    EXPECT_NEAR(v.z, 0.2f * std::round(v.z / 0.2f), 1e-3f) << "2 N*s a step on 10 kg";
    EXPECT_GT(v.z, 0.3f);
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 0, 1e-4f) << "no spin";
}

TEST_F(GadgetTest, ARocketFlameIsSizedByTheClampedForceRangeAndFollowsTheSwitch) {
    auto& rocket = Rocket({});
    auto& flame = *rocket._forceEffect;
    // The range is clamped to 0..1 and mapped onto the flame's 0.1..0.3: 0.5 gives 0.1 + 0.5 * 0.2
    // = 0.2, while -0.5 stays at 0.1 and 2 at 0.3. The force is kept apart from the range and
    // reads back as 40.
    const struct {
        float range, radius;
    } cases[] = {{-0.5f, 0.1f}, {0, 0.1f}, {0.5f, 0.2f}, {1, 0.3f}, {2, 0.3f}};
    for (auto c : cases) {
        rocket.SetForce(40, c.range);
        EXPECT_NEAR(flame.shapeRadius, c.radius, 1e-6f) << c.range;
        EXPECT_EQ(rocket.force(), 40);
    }
    rocket.SetEngineState(true);
    EXPECT_TRUE(flame.isPlaying());
    EXPECT_TRUE(rocket.isWorking());
    rocket.SetEngineState(false);
    EXPECT_FALSE(flame.isPlaying());
}

TEST_F(GadgetTest, ANeonColoursItsOwnMaterialAndItsLightsAndAnEmptyColourListKeepsItsColour) {
    // Both neons start from this one material. If SetColor wrote to it instead of to a neon's own,
    // the second neon would turn pink along with the first.
    auto shared = engine::Material::Create(engine::Color::white());
    auto make = [&](int lights) -> Neon& {
        auto& go = engine::GameObject::Create("Neon");
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        renderer.sharedMaterial = shared;
        auto& neon = go.AddComponent<Neon>();
        neon._meshRenderer = &renderer;
        for (int i = 0; i < lights; ++i)
            neon._lights.push_back(
                &engine::GameObject::Create("Light", &go.transform()).AddComponent<engine::Light>());
        return neon;
    };
    auto& lit = make(2);
    auto& bare = make(0);
    const engine::Color pink{1, 0.2f, 0.7f, 1};
    lit.SetColor(pink);
    EXPECT_EQ(lit._meshRenderer->drawnMaterial().color, pink);
    for (auto& light : lit._lights)
        EXPECT_EQ(light->color, pink);
    EXPECT_EQ(bare._meshRenderer->drawnMaterial().color, engine::Color::white()) << "its own material";
    bare.SetColor(engine::Color::cyan());
    EXPECT_EQ(bare._meshRenderer->drawnMaterial().color, engine::Color::cyan());

    // Index 5 in a list of two becomes 1, the last entry, which is green.
    lit.SetColorFrom({engine::Color::red(), engine::Color::green()}, 5);
    EXPECT_EQ(lit._lights[0]->color, engine::Color::green()) << "the index is clamped into the list";
    // Two calls with an empty list may log only one line between them, and the green set before
    // has to stay.
    lit.SetColorFrom({}, 0);
    lit.SetColorFrom({}, 1);
    EXPECT_EQ(lit._lights[0]->color, engine::Color::green());
    int lines = 0;
    for (auto& line : log.lines)
        lines += line.find("has no colours") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(GadgetTest, ATrampolineLaunchesOnlyATaggedGroundedCharacterThatStepsIn) {
    // The characters have to stand on the ground here, so this test needs the gravity that the
    // fixture switched off.
    engine::Physics::SetGravity({0, -9.81f, 0});
    auto& trampoline = engine::GameObject::Create("Trampoline");
    trampoline.AddComponent<engine::BoxCollider>().SetSize({2, 1, 2});
    trampoline.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    trampoline.transform().SetPosition({0, 0.5f, 5});
    auto& up = engine::GameObject::Create("Up", &trampoline.transform());
    // A turn of -90 degrees about X points this object's forward axis straight up, which makes the
    // launch vertical.
    up.transform().SetLocalEulerAngles({-90, 0, 0});
    auto& trigger = trampoline.AddComponent<TrampolineTrigger>();
    trigger._playerTag = "Player";
    trigger._pushDirectionTF = &up;
    trigger.jumpForce = 3;

    auto& player = Character("Player", {0, 0.05f, 0});
    auto& zombie = Character("Zombie", {3, 0.05f, 0});
    auto& faller = Character("Faller", {-3, 6, 5});
    player.gameObject().SetTag("Player");
    zombie.gameObject().SetTag("Zombie");
    faller.gameObject().SetTag("Player");
    engine.RunSeconds(0.5f);
    // The launch depends on standing on the ground, so a player that has not settled would make
    // the checks below meaningless and the test stops here.
    ASSERT_TRUE(player.isGrounded());
    player.transform().SetPosition({0, 0.05f, 5});
    zombie.transform().SetPosition({0.5f, 0.05f, 5});
    faller.transform().SetPosition({-0.5f, 2.5f, 5});
    engine.RunFrames(2);
    // The impulse is 600 at a jumpForce of 3 and is divided by the mass: a character of mass 60
    // would leave at 10. The tolerance leaves room for gravity, which takes off about 0.33 in two
    // frames.
    EXPECT_NEAR(player.GetComponent<engine::Rigidbody>()->velocity().y, 600.0f / player.mass, 0.5f);
    EXPECT_LT(zombie.GetComponent<engine::Rigidbody>()->velocity().y, 0.5f) << "not tagged";
    EXPECT_LT(faller.GetComponent<engine::Rigidbody>()->velocity().y, 0.5f) << "not on the ground";
}

namespace {
struct FireWorkTest : GadgetTest {
    // Dangles once the firework has burst; tests that go past that point watch a Ref taken
    // beforehand.
    FireWork* firework = nullptr;
    // Kept separately because the sound object leaves the firework at the burst and is still
    // examined afterwards.
    engine::AudioSource* sound = nullptr;

    FireWork& Make(float duration) {
        auto& go = engine::GameObject::Create("Firework");
        go.transform().SetPosition({0, 1, 0});
        go.transform().SetEulerAngles({0, 0, -30}); // leaning: it flies along its own up
        go.AddComponent<engine::Rigidbody>();
        go.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        auto& soundObject = engine::GameObject::Create("Sound", &go.transform());
        sound = &soundObject.AddComponent<engine::AudioSource>();
        sound->clip = engine::AudioClip::Launch();
        auto& trail =
            engine::GameObject::Create("Trail", &go.transform()).AddComponent<engine::ParticleSystem>();
        trail.playOnAwake = false;
        auto& f = go.AddComponent<FireWork>();
        f._flyForce = 10;
        f._flyDuration = duration;
        f._flyEffect = &trail;
        f._soundEffect = sound;
        f._explosion = engine::Template::Get("TestBlast");
        firework = &f;
        return f;
    }
};
} // namespace

TEST_F(FireWorkTest, FliesAlongItsUpAtItsForceWithTrailAndPitchedSoundThenBurstsOnceWithTheSoundLeftPlaying) {
    Make(0.5f);
    auto* body = firework->GetComponent<engine::Rigidbody>();
    body->SetAngularVelocity({0, 3, 0});
    const Vector3 up = firework->transform().up();
    engine::Ref<engine::GameObject> rocket = &firework->gameObject();
    {
        // The block limits the fixed random source to the two Activate calls, and the queued 1.1
        // is the pitch the sound ends up with. The second call must not begin another flight, or
        // two bursts would follow.
        engine::FixedRandom random;
        random.QueueFloat(1.1f);
        firework->Activate();
        firework->Activate();
    }
    EXPECT_FLOAT_EQ(sound->pitch, 1.1f);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(firework->_flyEffect->isPlaying());
    EXPECT_EQ(body->velocity(), up * 10) << "the first step runs inside Activate";
    // Six frames of 1/60 s make 0.1 s, in which the spin drops by 10 * 0.1 = 1, from 3 to 2.
    engine.RunFrames(6);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 2, 0.1f) << "spin falls by 10 rad/s per second";
    EXPECT_NEAR(body->velocity().magnitude(), 10, 1e-3f) << "gravity or not";
    // With the 0.1 s already flown this goes beyond the flight time of 0.5 s, so the burst falls
    // within this stretch.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(rocket) << "burst and gone";
    EXPECT_EQ(Blasts(), 1) << "one flight, one burst";
    EXPECT_EQ(sound->transform().parent(), nullptr);
    EXPECT_TRUE(sound->isPlaying()) << "detached, it plays on";
    // Nothing owns the blast or the detached sound any more, so both have to be cleared away by
    // themselves.
    engine.RunSeconds(10);
    EXPECT_EQ(Blasts(), 0);
    EXPECT_EQ(engine::GameObject::Find("Sound"), nullptr);
}

TEST_F(FireWorkTest, WithNoFlightTimeItMakesOneStepAndBurstsAtTheEndOfThatFrame) {
    Make(0);
    engine::Ref<engine::GameObject> rocket = &firework->gameObject();
    firework->Activate();
    // Even with no flight time the firework is still there when Activate returns, so the caller
    // does not lose the object in the middle of its call.
    EXPECT_TRUE(rocket);
    engine.RunFrames(1);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Blasts(), 1);
}

TEST_F(FireWorkTest, OneDeletedInMidFlightNeverBursts) {
    Make(1);
    firework->Activate();
    // Ten frames are about 0.17 s of a flight of 1 s. The 2 s after the deletion run past the
    // moment the burst was due, so a flight that outlived its object would show up as a blast.
    engine.RunFrames(10);
    engine::Destroy(firework->gameObject());
    engine.RunSeconds(2);
    EXPECT_EQ(Blasts(), 0);
}

TEST_F(GadgetTest, ABarrelBlastsJustAboveItselfAndTheBlastGoesAfterItsLifetime) {
    auto& go = engine::GameObject::Create("Barrel");
    go.transform().SetPosition({2, 0, 3});
    auto& barrel = go.AddComponent<TNTBarrel>();
    barrel._explosionTemplate = engine::Template::Get("TestBlast");
    barrel.Explode();
    auto* blast = engine::GameObject::Find("TestBlast");
    ASSERT_NE(blast, nullptr);
    // The blast is there as soon as Explode returns, 0.1 above the barrel's origin: (2, 0, 3)
    // becomes (2, 0.1, 3).
    EXPECT_EQ(blast->transform().position(), Vector3(2, 0.1f, 3));
    engine.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Barrel"), nullptr);
    // One frame and 4.9 s make about 4.92 s, with the blast still present. Another 0.2 s makes
    // 5.12 s and it is gone, so its lifetime lies between the two.
    engine.RunSeconds(4.9f);
    EXPECT_EQ(Blasts(), 1);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Blasts(), 0);
}

TEST_F(GadgetTest, AMineIgnoresOtherMinesAndTheirPartsAndGoesOffOnceForAnythingElse) {
    auto mine = [](const char* name, Vector3 at) -> engine::GameObject& {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        go.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.1f, 0.6f});
        // The trigger zone, 1 wide, surrounds the solid plate of 0.6, so something can be inside
        // the zone without touching the plate.
        auto& zone = go.AddComponent<engine::BoxCollider>();
        zone.SetIsTrigger(true);
        zone.SetSize({1, 0.4f, 1});
        go.AddComponent<Mine>()._explosionTemplate = engine::Template::Get("TestBlast");
        auto& part = engine::GameObject::Create("Part", &go.transform());
        part.transform().SetLocalPosition({0.4f, 0, 0});
        part.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        return go;
    };
    engine::Ref<engine::GameObject> a = &mine("MineA", {0, 5, 0});
    // On X, A's zone spans -0.5 to 0.5 and B's plate begins at 0.4. The other way round, B's zone
    // begins at 0.2 and holds A's part, which lies between 0.3 and 0.5.
    engine::Ref<engine::GameObject> b =
        &mine("MineB", {0.7f, 5, 0}); // its part and plate reach into A's zone
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(Blasts(), 0);
    auto& rock = engine::GameObject::Create("Rock");
    // The rock reaches from -0.35 to -0.05 on X, inside A's zone but short of B's, which begins at
    // 0.2.
    rock.transform().SetPosition({-0.2f, 5, 0});
    rock.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    rock.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    rock.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f}); // two colliders at once
    engine.RunFrames(3);
    EXPECT_FALSE(a);
    // A single blast shows that the second collider set off nothing more and that B did not go off
    // with its neighbour.
    EXPECT_EQ(Blasts(), 1);
}

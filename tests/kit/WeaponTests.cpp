/*
 * Tries out bullets, explosions, melee swings and firearms on simple targets, and checks health,
 * speed, state flags and the visual and sound effects. The fixture supplies only an engine with
 * physics, and each test builds its own scene in it. There is no floor, which is why movable
 * targets have their gravity switched off. Timing matters throughout: runs are chosen to end
 * shortly before or after a hit, a reload or an effect is due.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Bullet.h"
#include "kit/weapons/Explosion.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/MeleeDamager.h"
#include "kit/weapons/MeleeWeapon.h"
#include "kit/weapons/ShotEffects.h"
#include "kit/weapons/SwingTrail.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using kit::Health;

namespace {
// Targets are capsules with health standing on the z axis.
struct WeaponTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        Log::SetEchoToStderr(false);
        engine.AddSystem<PhysicsSystem>();
    }
    // The capsule spans y 0 to 1.8 above the given point, and a level shot at height 1 along z
    // meets it 0.4 m before its centre line. A dynamic target gets a body that can be pushed;
    // without gravity it stays put until something does so.
    Health& Target(Vector3 at, bool dynamic = false) {
        auto& go = GameObject::Create("Target");
        go.transform().SetPosition(at);
        if (dynamic) {
            go.AddComponent<Rigidbody>().SetUseGravity(false);
        }
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.4f);
        return go.AddComponent<Health>();
    }
};
} // namespace

TEST_F(WeaponTest, ABulletWithoutAFinalPointFliesForwardDamagesWhatItHitsAndEnds) {
    Health& target = Target({0, 0, 10});
    auto& shooter = GameObject::Create("Turret");
    Target({0, 0, 0.5f}).transform().SetParent(&shooter.transform()); // the owner's own body is skipped
    auto& go = GameObject::Create("Bullet");
    go.transform().SetPosition({0, 1, 0});
    auto& bullet = go.AddComponent<kit::Bullet>();
    bullet.damage = 30;
    bullet.speed = 20;
    bullet.owner = &shooter;
    // Tells later whether the bullet still exists. The plain reference go must not be used once
    // the bullet has ended.
    Ref<GameObject> ref = &go;
    engine.RunSeconds(0.25f);
    EXPECT_NEAR(go.transform().position().z, 5.0f, 0.5f) << "flying at its speed";
    EXPECT_EQ(target.currentHealth, 100.0f);
    // The surface at z 9.6 is reached after 9.6 / 20 = 0.48 s. That lies between the first check
    // at 0.25 s and the end of this run at 0.75 s.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(target.currentHealth, 70.0f);
    EXPECT_FALSE(ref) << "ended on impact";
}

TEST_F(WeaponTest, AnExplosionDamagesAndPushesLessWithDistanceAndNothingOutsideItsRadius) {
    Health& near = Target({0, 0, 1}, true);
    Health& far = Target({0, 0, 3}, true);
    Health& outside = Target({0, 0, 8}, true);
    engine.RunFrames(1);
    auto& blast = GameObject::Create("Blast").AddComponent<kit::Explosion>();
    // Level with the centres of the capsules, so the distances are a plain 1, 3 and 8 m along z.
    blast.transform().SetPosition({0, 0.9f, 0});
    // Radius and damage are set before the next frame runs, because the blast goes off in that
    // frame.
    blast.radius = 5;
    blast.damage = 100;
    engine.RunFrames(1);
    EXPECT_TRUE(blast.exploded());
    // Damage falls off linearly to nothing at the radius. At 1 m it is 100 * (1 - 1/5) = 80,
    // leaving 20; at 3 m it is 100 * (1 - 3/5) = 40, leaving 60.
    EXPECT_NEAR(near.currentHealth, 20.0f, 1.0f);
    EXPECT_NEAR(far.currentHealth, 60.0f, 1.0f);
    EXPECT_EQ(outside.currentHealth, 100.0f);
    const float nearSpeed = near.GetComponent<Rigidbody>()->velocity().z;
    const float farSpeed = far.GetComponent<Rigidbody>()->velocity().z;
    EXPECT_GT(nearSpeed, farSpeed);
    EXPECT_GT(farSpeed, 0.0f);
    EXPECT_EQ(outside.GetComponent<Rigidbody>()->velocity(), Vector3{});
}

TEST_F(WeaponTest, TheMeleeHitFlagRisesOnAHitAndClearsATenthOfASecondLater) {
    Health& target = Target({0, 0, 0});
    auto& damager = GameObject::Create("Blade").AddComponent<kit::MeleeDamager>();
    // This is 0.1 m outside the capsule's 0.4 radius, so the hit depends on the damager's own
    // reach.
    damager.transform().SetPosition({0, 1, 0.5f});
    engine.RunFrames(1);
    damager.BeginSwing(0.5f);
    engine.RunFrames(2);
    EXPECT_TRUE(damager.hit());
    EXPECT_EQ(target.currentHealth, 100.0f - damager.damage) << "once per swing";
    // The half-second swing is still going and the target is still in reach, so the flag has to
    // clear by time alone and stay down.
    engine.RunSeconds(0.12f);
    EXPECT_FALSE(damager.hit());
}

TEST_F(WeaponTest, TheMeleeHitFlagRisesOncePerSwingOnACrateButNeverOnTheOwnersColliders) {
    auto& owner = GameObject::Create("Owner");
    // The blade is a child at the owner's origin, so it sits in the middle of this box during the
    // whole swing.
    owner.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& damager = GameObject::Create("Blade", &owner.transform()).AddComponent<kit::MeleeDamager>();
    damager.owner = &owner;
    engine.RunFrames(1);
    damager.BeginSwing(0.5f);
    engine.RunFrames(2);
    EXPECT_FALSE(damager.hit()) << "only the owner is in reach";

    auto& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({0, 0, 0.6f});
    // The crate has no Health: the flag reports that a collider was struck, not that damage was
    // dealt.
    crate.AddComponent<BoxCollider>();
    damager.BeginSwing(0.5f);
    engine.RunFrames(2);
    EXPECT_TRUE(damager.hit());
    engine.RunSeconds(0.15f);
    EXPECT_FALSE(damager.hit()) << "the crate still in reach raises no second hit in one swing";
    // Begins while the previous half-second swing is still running, so BeginSwing itself has to
    // forget what was already hit.
    damager.BeginSwing(0.5f);
    engine.RunFrames(2);
    EXPECT_TRUE(damager.hit()) << "a new swing hits again";
}

TEST_F(WeaponTest, AFirearmEmptiesItsMagazineReloadsFromAmmoAndBlocksSwitchingMeanwhile) {
    Health& target = Target({0, 0, 10});
    auto& player = GameObject::Create("Player");
    player.AddComponent<Health>();
    auto& character = player.AddComponent<kit::CharacterController>();
    auto& gunObject = GameObject::Create("Pistol", &player.transform());
    gunObject.transform().SetLocalPosition({0, 1, 0});
    auto& gun = gunObject.AddComponent<kit::Firearm>();
    gun.itemName = "Pistol";
    gun.unlocked = true;
    gun.magazineSize = gun.ammoInMagazine = 2;
    gun.ammo = 3;
    gun.damage = 10;
    // At 100 shots a second the gap is 0.01 s, which the two frames after each press cover, so the
    // rate does not hold back a shot here.
    gun.fireRate = 100;
    auto& inventory = player.AddComponent<kit::Inventory>();
    engine.RunFrames(1);
    ASSERT_TRUE(character.SwitchRightHand(0));
    // Three presses meet a magazine of two: the first two take 10 health each, and the third
    // starts the reload instead of a shot.
    for (int shot = 0; shot < 3; ++shot) {
        inventory.BeginUse();
        inventory.EndUse();
        engine.RunFrames(2);
    }
    EXPECT_EQ(target.currentHealth, 80.0f) << "two rounds hit; the third press found it empty";
    EXPECT_TRUE(gun.reloading());
    EXPECT_TRUE(character.isReloading);
    EXPECT_FALSE(character.SwitchNext());
    engine.RunSeconds(gun.reloadTime + 0.1f);
    EXPECT_FALSE(character.isReloading);
    // The reload moves two of the three spare rounds into the magazine and leaves one.
    EXPECT_EQ(gun.ammoInMagazine, 2);
    EXPECT_EQ(gun.ammo, 1);
    EXPECT_EQ(static_cast<int>(gun.kind), 0);
}

TEST_F(WeaponTest, AGunDestroyedWhileReloadingLeavesItsHolderFreeToSwitch) {
    auto& player = GameObject::Create("Player");
    player.AddComponent<Health>();
    auto& character = player.AddComponent<kit::CharacterController>();
    auto& gun = GameObject::Create("Pistol", &player.transform()).AddComponent<kit::Firearm>();
    gun.itemName = "Pistol";
    gun.unlocked = true;
    // An empty magazine with spare rounds gives Reload something to do, so that it is accepted
    // below.
    gun.ammoInMagazine = 0;
    gun.ammo = 10;
    auto& knife = GameObject::Create("Knife", &player.transform()).AddComponent<kit::HoldableItem>();
    knife.itemName = "Knife";
    knife.unlocked = true;
    player.AddComponent<kit::Inventory>();
    engine.RunFrames(1);
    ASSERT_TRUE(character.SwitchRightHand(0));
    ASSERT_TRUE(gun.Reload());
    ASSERT_TRUE(character.isReloading);
    // Copied now, because the gun must not be read after it is destroyed.
    const float reloadTime = gun.reloadTime;
    Destroy(gun.gameObject());
    // Waits past the moment the reload would have ended. The holder's flag must be down although
    // the gun is no longer there to finish it.
    engine.RunSeconds(reloadTime + 0.1f);
    EXPECT_FALSE(character.isReloading) << "the reload went with the gun";
    EXPECT_TRUE(character.SwitchRightHand(1));
}

TEST_F(WeaponTest, AShotFlashesAtTheMuzzleTracesToTheHitPuffsThereAndBangs) {
    auto& audio = engine.AddSystem<AudioSystem>(AudioSystem::Mode::Null);
    Target({0, 0, 10});
    auto& gunObject = GameObject::Create("Shotgun");
    gunObject.transform().SetPosition({0, 1, 0});
    auto& muzzle = GameObject::Create("Muzzle", &gunObject.transform());
    // Added to the gun's position this puts the muzzle at {0, 1, 0.8}, where the flash is
    // expected.
    muzzle.transform().SetLocalPosition({0, 0, 0.8f});
    auto& gun = gunObject.AddComponent<kit::Firearm>();
    gun.muzzle = &muzzle;
    gun.pellets = 3;
    gun.fireRate = 1;
    auto& effects = gunObject.AddComponent<kit::ShotEffects>();
    engine.RunFrames(1);
    EXPECT_EQ(effects.flash(), nullptr) << "made at the first shot";

    ASSERT_TRUE(gun.Fire());
    // An ASSERT rather than an EXPECT, since the lines below go through this pointer and it is
    // null until the first shot.
    ASSERT_NE(effects.flash(), nullptr);
    EXPECT_GT(effects.flash()->particleCount(), 0);
    EXPECT_NEAR(Vector3::Distance(effects.flash()->particles()[0].position, {0, 1, 0.8f}), 0, 0.1f);
    EXPECT_EQ(effects.tracersShown(), 3) << "one per pellet";
    EXPECT_TRUE(audio.IsPlaying(*effects.shotSound));
    ASSERT_GT(effects.dust()->particleCount(), 0);
    // The target's centre at 10 minus its radius of 0.4 gives 9.6; the tolerance leaves room for
    // the spread of the particles.
    EXPECT_NEAR(effects.dust()->particles()[0].position.z, 9.6f, 0.2f) << "on the target's near side";
    EXPECT_GT(effects.sparks()->particleCount(), 0);

    engine.RunSeconds(0.3f);
    EXPECT_EQ(effects.tracersShown(), 0) << "the streaks reached the target and went";
    EXPECT_EQ(effects.flash()->particleCount(), 0);
    const int dust = effects.dust()->particleCount();
    gun.transform().SetEulerAngles({0, 90, 0}); // at nothing: a tracer to the end of the range, no puff
    // With a fireRate of 1 a second must pass between shots, or FireAt could be refused.
    engine.RunSeconds(1.0f);
    ASSERT_TRUE(gun.FireAt({100, 1, 0}));
    EXPECT_EQ(effects.tracersShown(), 3);
    // Compared with the earlier count and not with zero, because dust from the first shot may
    // still be in the air.
    EXPECT_LE(effects.dust()->particleCount(), dust);
    EXPECT_EQ(effects.wound()->particleCount(), 0) << "no character was hit yet";

    // The first target had health but no controller and left the wound effect unused. The
    // controller added here is what makes a target count as a character.
    Target({-10, 0, 0}).gameObject().AddComponent<kit::CharacterController>();
    engine.RunSeconds(1.0f);
    // The gun still faces +x while this point lies at -x, so the shot must follow the given point
    // and not the gun's direction.
    ASSERT_TRUE(gun.FireAt({-10, 1, 0}));
    EXPECT_GT(effects.wound()->particleCount(), 0) << "a character puffs red";
}

TEST_F(WeaponTest, AMeleeSwingSweepsTheWeaponAcrossItsArcWithASwishLeavesATrailAndComesBackToRest) {
    auto& go = GameObject::Create("Katana");
    GameObject::Create("Blade", &go.transform()).AddComponent<kit::MeleeDamager>();
    auto& katana = go.AddComponent<kit::MeleeWeapon>();
    katana.swingArc = 100;
    katana.swingAxis = Vector3::up();
    katana.swingSound = AudioClip::Swish();
    auto& audio = engine.AddSystem<AudioSystem>(AudioSystem::Mode::Null);
    auto& trail = go.AddComponent<kit::SwingTrail>();
    engine.RunFrames(1);
    ASSERT_TRUE(katana.Swing());
    EXPECT_TRUE(audio.IsPlaying(*katana.swingSound)) << "with a swish";
    float widest = 0, narrowest = 0;
    for (float t = 0; t < katana.swingTime; t += 1.0f / 60) {
        engine.RunFrames(1);
        // DeltaAngle gives the signed turn away from rest: a yaw of 310 counts as -50, so the two
        // sides of the swing can be told apart.
        const float yaw = Mathf::DeltaAngle(0, go.transform().localEulerAngles().y);
        widest = std::max(widest, yaw);
        narrowest = std::min(narrowest, yaw);
        // The trail is checked only well inside the swing, because it need not be there in the
        // very first and last moments.
        if (t > 0.05f && t < 0.2f) {
            EXPECT_NE(trail.shown(), nullptr) << t;
        }
    }
    // The arc of 100 degrees is split evenly around the rest position, 50 to either side.
    EXPECT_NEAR(widest, 50, 3) << "the wind-up";
    EXPECT_NEAR(narrowest, -50, 3) << "the strike";
    engine.RunSeconds(0.1f);
    EXPECT_NEAR(go.transform().localEulerAngles().y, 0, 0.01f) << "at rest";
    EXPECT_EQ(trail.shown(), nullptr);
}

/*
 * Checks how a turret gathers targets, turns its head to the nearest one and fires at a fixed
 * rate. Targets reach its list in two ways: their colliders enter the trigger zone while physics
 * steps, or SetTarget gathers them at once when the team changes. Many tests therefore build the
 * turret for one team and then switch, to have targets without waiting for the zone. Shots are
 * observed through the bullets in the scene and the muzzle flashes parented to the turret, and aim
 * through the head's yaw.
 */
#include "GadgetWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FixedRandom.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/sandbox/Turret.h"
#include "kit/weapons/Bullet.h"

#include <cmath>

using engine::Vector3;
using Items::SpawnObjects::Turret;
using Items::SpawnObjects::TurretTarget;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct TurretTest : GadgetWorld {
    // This and the head stay null until MakeTurret runs, so Flashes and HeadYaw need that call
    // first.
    Turret* turret = nullptr;
    engine::GameObject* head = nullptr;

    // The templates are registered under names here because MakeTurret looks them up and uses the
    // result without a null check.
    TurretTest() {
        engine::Template::Register(
            "TestBullet", [](engine::GameObject& root) { root.AddComponent<kit::Bullet>().damage = 10; });
        engine::Template::Register("TestMuzzle", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>().loop = false;
        });
    }

    // A turret at the origin facing +Z, zone radius 10, aiming at the team `team`.
    Turret& MakeTurret(TurretTarget team, float attackRate = 1) {
        auto& go = engine::GameObject::Create("Turret");
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& zone = go.AddComponent<engine::SphereCollider>();
        zone.SetIsTrigger(true);
        // The trigger radius and _attackRadius below are both 10, so the two ways of gathering
        // agree on the zone. Change them together.
        zone.SetRadius(10);
        go.AddComponent<kit::Health>();
        go.AddComponent<engine::AudioSource>();
        head = &engine::GameObject::Create("Head", &go.transform());
        head->transform().SetLocalPosition({0, 1, 0});
        auto& muzzle = engine::GameObject::Create("Muzzle", &head->transform());
        // The muzzle hangs from the head, so it turns with it. At rest it is at (0, 1, 1).
        muzzle.transform().SetLocalPosition({0, 0, 1});
        auto& t = go.AddComponent<Turret>();
        t.attackRate = attackRate;
        t._attackRadius = 10;
        t._bulletTemplate = engine::Template::Get("TestBullet")->Prototype<kit::Bullet>();
        t._shotEffect = engine::Template::Get("TestMuzzle")->Prototype<engine::ParticleSystem>();
        t._shotSound = engine::AudioClip::Shot();
        t._bulletSpawnPoint = &muzzle;
        t._turretHead = head;
        t._targetsTags = {
            {TurretTarget::Red, "Red"}, {TurretTarget::Blue, "Blue"}, {TurretTarget::Player, "Player"}};
        // Set directly and not through SetTarget, so nothing is gathered yet. A later SetTarget
        // with this same team would change nothing, which is why tests build for Red and then
        // switch to Player.
        t._currentTarget = team;
        turret = &t;
        return t;
    }

    static int Bullets() { return static_cast<int>(engine::FindObjectsOfType<kit::Bullet>().size()); }
    // Muzzle flashes under the turret: one per shot, each for 2 s.
    int Flashes() const {
        int flashes = 0;
        // Looks at direct children. The head is one of them but has no particle system, so it adds
        // nothing.
        for (auto* child : turret->transform().children())
            flashes += child->gameObject().GetComponent<engine::ParticleSystem>() ? 1 : 0;
        return flashes;
    }
    float HeadYaw() const { return head->transform().localEulerAngles().y; }
};
} // namespace

TEST_F(TurretTest, WithNobodyInItsZoneItNeitherTurnsNorCountsTowardAShot) {
    MakeTurret(TurretTarget::Player, 0.5f);
    Target("Stranger", "Blue", {0, 0, 5});
    // Two seconds would be four shots at this rate. If idle time were counted, the player arriving
    // later would be shot at straight away.
    engine.RunSeconds(2);
    EXPECT_TRUE(turret->targetsInZone().empty());
    EXPECT_EQ(HeadYaw(), 0);
    EXPECT_EQ(Bullets(), 0);
    // A player walking in later is fired at a full attackRate after it arrives, not at once.
    auto& player = Target("Player", "Player", {20, 0, 0});
    engine.RunFrames(2);
    player.transform().SetPosition({5, 0, 0});
    engine.RunFrames(2);
    ASSERT_EQ(turret->targetsInZone().size(), 1u);
    // With the two frames above, about 0.43 s have passed since the player moved in, short of the
    // 0.5 s rate. The next 0.2 s brings it to about 0.63 s, enough for one shot but not two.
    engine.RunSeconds(0.4f);
    EXPECT_EQ(Bullets(), 0);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Bullets(), 1);
}

TEST_F(TurretTest, FiresOnTheFrameTheTargetingTimeReachesTheRateThenCountsAgainFromZero) {
    MakeTurret(TurretTarget::Player, 0.1f);
    Target("Player", "Player", {0, 0, 40}); // out of the zone until the test puts it in
    engine.RunFrames(1);
    // Switching away first matters: the turret is already set to Player, and setting the same team
    // again would not gather.
    turret->SetTarget(TurretTarget::Red);
    engine::GameObject::Find("Player")->transform().SetPosition({0, 0, 5});
    // Brings the moved body up to date in physics without a step, so the gathering below finds it
    // at its new place.
    engine::Physics::SyncTransforms();
    turret->SetTarget(TurretTarget::Player); // gathers from the sphere at once
    ASSERT_EQ(turret->targetsInZone().size(), 1u);
    std::vector<long> shotFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        int before = Flashes();
        engine.RunFrames(1);
        if (Flashes() > before)
            shotFrames.push_back(frame);
    }
    // 0.1 s is six frames of 1/60 s; the frame that reaches it fires and the excess is dropped.
    ASSERT_GE(shotFrames.size(), 4u);
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        long gap = shotFrames[i] - shotFrames[i - 1];
        // Seven is allowed because six float additions of 1/60 can end just under 0.1. Even at
        // seven frames a shot, 30 frames hold the four shots required above.
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap;
    }
}

TEST_F(TurretTest, WithARateOfZeroItFiresEveryFrame) {
    Target("Player", "Player", {0, 0, 5});
    MakeTurret(TurretTarget::Red, 0);
    turret->SetTarget(TurretTarget::Player);
    // Any elapsed time reaches a rate of zero, so five frames give five flashes, and none of them
    // is old enough to have expired.
    engine.RunFrames(5);
    EXPECT_EQ(Flashes(), 5);
}

TEST_F(TurretTest, AimsAtTheNearestLiveTargetAndTheEarlierOfTwoEquals) {
    Target("Far", "Player", {0, 0, 8});
    auto& left = Target("Left", "Player", {-4, 0, 0});
    auto& right = Target("Right", "Player", {4, 0, 0});
    MakeTurret(TurretTarget::Red);
    turret->_turnSpeed = 100000; // turns at once, so the head shows the choice
    turret->SetTarget(TurretTarget::Player);
    ASSERT_EQ(turret->targetsInZone().size(), 3u);
    kit::Health* first = nullptr;
    // Left and Right are both 4 away, and their order in the list is up to the gathering. The test
    // reads the order from the list and expects the earlier entry to win.
    for (auto& entry : turret->targetsInZone())
        if (!first && (entry.get() == &left || entry.get() == &right))
            first = entry.get();
    const float firstYaw = first == &left ? 270 : 90;
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrames(1);
        // Adding 360 before the remainder makes -90 and 270 compare as the same angle.
        EXPECT_NEAR(std::fmod(HeadYaw() + 360, 360), firstYaw, 1);
    }
    // Its death drops it at the next step, which turns to the nearest one left.
    first->DoDamage(1000, {}, nullptr);
    engine.RunFrames(1);
    // The two sides mirror each other: 360 - 270 = 90 and 360 - 90 = 270. The head must not go to
    // Far, which is 8 away at yaw 0.
    EXPECT_NEAR(std::fmod(HeadYaw() + 360, 360), 360 - firstYaw, 1);
}

TEST_F(TurretTest, TurnsAtItsTurnSpeedAndSnapsOnceAlmostThere) {
    Target("Player", "Player", {5, 0, 0}); // 90 degrees to the right
    MakeTurret(TurretTarget::Red, 100);
    turret->SetTarget(TurretTarget::Player);
    engine.RunFrames(30); // half a second at 100 degrees per second
    EXPECT_NEAR(HeadYaw(), 50, 1.5f);
    // The 40 degrees left take 0.4 s, so a second is ample. The tolerance of 0.01 then requires
    // the exact angle.
    engine.RunSeconds(1);
    EXPECT_NEAR(HeadYaw(), 90, 0.01f);
}

TEST_F(TurretTest, ATurretWithoutHealthStopsTurningAndFiring) {
    Target("Player", "Player", {5, 0, 0});
    MakeTurret(TurretTarget::Red, 0.1f);
    turret->SetTarget(TurretTarget::Player);
    // The turret dies before its first frame. Alive, it would have turned to the right and fired
    // about ten times in the second that follows.
    turret->GetComponent<kit::Health>()->DoDamage(1000, {}, nullptr);
    engine.RunSeconds(1);
    EXPECT_EQ(HeadYaw(), 0);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(TurretTest, ChangingTeamRegathersOnlyThatTeamsTaggedTargetsAndTheSameTeamChangesNothing) {
    Target("RedOne", "Red", {3, 0, 0});
    Target("RedTwo", "Red", {0, 0, 3});
    Target("BlueOne", "Blue", {-3, 0, 0});
    Target("FarRed", "Red", {0, 0, 30});
    MakeTurret(TurretTarget::Blue);
    engine.RunFrames(2);
    ASSERT_EQ(turret->targetsInZone().size(), 1u); // BlueOne, by the zone
    turret->SetTarget(TurretTarget::Blue);
    EXPECT_EQ(turret->targetsInZone().size(), 1u);
    // The switch drops BlueOne and gathers RedOne and RedTwo. FarRed has the right tag but stands
    // 30 away, outside the radius of 10.
    turret->SetTarget(TurretTarget::Red);
    ASSERT_EQ(turret->targetsInZone().size(), 2u);
    for (auto& health : turret->targetsInZone())
        EXPECT_TRUE(health->CompareTag("Red"));
    // A team without a row in the table has no targets at all.
    turret->SetTarget(TurretTarget::Zombie);
    EXPECT_TRUE(turret->targetsInZone().empty());
}

TEST_F(TurretTest, EachColliderEnteringAddsAnEntryAndEachOneLeavingRemovesOneWhateverItsTag) {
    auto& blue = Target("BlueOne", "Blue", {0, 0, 30});
    // A second collider on the same body, so one target enters the zone twice.
    blue.gameObject().AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    MakeTurret(TurretTarget::Blue);
    engine.RunFrames(1);
    blue.transform().SetPosition({3, 0, 0});
    engine.RunFrames(2);
    ASSERT_EQ(turret->targetsInZone().size(), 2u) << "one entry per collider, duplicates kept";
    // The tag changes while the target is inside. If leaving were filtered by tag as entering is,
    // both entries would stay behind.
    blue.gameObject().SetTag("Red");
    blue.transform().SetPosition({0, 0, 30});
    engine.RunFrames(2);
    EXPECT_TRUE(turret->targetsInZone().empty());
}

TEST_F(TurretTest, EachShotHasARandomPitchAMuzzleFlashThatGoesWhollyAndABulletOwnedByTheTurret) {
    auto& player = Target("Player", "Player", {0, 0, 6});
    // Each bullet does 10 damage, so 201 shots take at most 2010. With 100 health the player would
    // die after ten hits and the firing would stop.
    player.maxHealth = player.currentHealth = 1e6f;
    MakeTurret(TurretTarget::Red, 0);
    turret->SetTarget(TurretTarget::Player);
    {
        engine::FixedRandom random;
        // The queued value becomes the pitch of this one shot. Later shots are checked against the
        // range 0.7 to 1.3.
        random.QueueFloat(1.3f);
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(turret->GetComponent<engine::AudioSource>()->pitch, 1.3f);
    }
    auto bullets = engine::FindObjectsOfType<kit::Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->owner.get(), &turret->gameObject());
    EXPECT_EQ(bullets[0]->finalPoint, Vector3::zero());
    EXPECT_TRUE(turret->GetComponent<engine::AudioSource>()->isPlaying());
    // 200 frames are about 3.3 s. With one flash a frame, each lasting 2 s, about 120 exist at the
    // end.
    for (int i = 0; i < 200; ++i) {
        engine.RunFrames(1);
        float pitch = turret->GetComponent<engine::AudioSource>()->pitch;
        ASSERT_TRUE(pitch >= 0.7f && pitch <= 1.3f) << pitch;
    }
    // Firing every frame for over 3 s: the flashes older than 2 s are gone with their objects.
    EXPECT_NEAR(Flashes(), 120, 1);
    EXPECT_LT(player.currentHealth, 1e6f);
    EXPECT_EQ(turret->GetComponent<kit::Health>()->currentHealth, 100) << "never hit by its own bullets";
}

/*
 * Checks when a zombie with a gun stands and shoots, when it walks on instead, and whom it hunts.
 * The base class sets up engine, physics and floor, and the fixture then adds a player and a
 * zombie 10 m apart with the pistol as the zombie's child. Arm puts the pistol in its hand and has
 * to be called before any test that expects shooting. The parameterised tests take away one
 * condition for shooting at a time and expect the same result: no damage, and progress towards the
 * player.
 */
#include "PhysicalWorld.h"
#include "engine/core/GameObject.h"
#include "kit/ai/ZombieAI.h"
#include "kit/character/SceneHub.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

#include <functional>

using namespace engine;
using kit::CharacterController;
using kit::Health;

namespace {
// The player stands at the origin; an armed zombie 10 m down the z axis holds a pistol in its right hand.
struct ZombieTest : PhysicalWorld {
    // These members are initialised in order, after the base class has built the world. The
    // characters must come before the health, AI and gun that are looked up on them or attached to
    // them.
    CharacterController& player = Character("Player", {0, 0.05f, 0});
    Health& playerHealth = *player.GetComponent<Health>();
    CharacterController& zombie = Character("Zombie", {0, 0.05f, 10});
    kit::ZombieAI& ai = zombie.gameObject().AddComponent<kit::ZombieAI>();
    kit::Firearm& gun = Gun(zombie);

    ZombieTest() {
        player.gameObject().SetTag("Player");
        GameObject::Create("Hub").AddComponent<kit::SceneHub>();
        zombie.gameObject().AddComponent<kit::Inventory>();
    }

    static kit::Firearm& Gun(CharacterController& owner) {
        auto& go = GameObject::Create("Pistol", &owner.transform());
        // Half a metre ahead of the holder, beyond its own capsule's radius of 0.35.
        go.transform().SetLocalPosition({0, 1.4f, 0.5f});
        auto& gun = go.AddComponent<kit::Firearm>();
        gun.itemName = "Pistol";
        gun.unlocked = true;
        gun.fireRate = 2;
        gun.damage = 5;
        // More rounds than a test here fires, so no reload interrupts the shooting.
        gun.magazineSize = gun.ammoInMagazine = 50;
        return gun;
    }

    void Arm() {
        engine.RunFrames(1);
        ASSERT_TRUE(zombie.SwitchRightHand(0));
    }
    float zombieZ() const { return zombie.transform().position().z; }
};

struct Disarmed {
    // Also serves as the name of the test instance, so it must be unique and consist of letters,
    // digits or underscores.
    const char* situation;
    std::function<void(ZombieTest&)> arrange;
};

struct ZombieHoldsFire : ZombieTest, ::testing::WithParamInterface<Disarmed> {};
} // namespace

TEST_F(ZombieTest, AnArmedZombieStandsFacingThePlayerAndFiresAtItsGunsRate) {
    Arm();
    engine.RunFrames(1); // the step that was already walking when the gun came out
    const float start = zombieZ();
    // Stops before the fifth shot, due at 2 s. Four shots of 5 leave the player 80 health.
    engine.RunSeconds(1.9f);
    EXPECT_EQ(playerHealth.currentHealth, 100.0f - 4 * gun.damage) << "shots at 0, 0.5, 1 and 1.5 s";
    EXPECT_EQ(playerHealth.lastSender.get(), &zombie.gameObject());
    EXPECT_NEAR(zombieZ(), start, 0.01f) << "it stood to shoot";
    EXPECT_NEAR(zombie.transform().forward().z, -1.0f, 1e-3f) << "facing the player";
    EXPECT_EQ(ai.currentFirearm(), &gun);
}

TEST_P(ZombieHoldsFire, AndWalksOnInstead) {
    Arm();
    // Applied before a frame runs with the gun in hand, so the zombie cannot get a shot off first.
    GetParam().arrange(*this);
    engine.RunSeconds(1.0f);
    EXPECT_EQ(playerHealth.currentHealth, 100.0f) << "no shot";
    EXPECT_LT(zombieZ(), 10.0f - 0.8f * zombie.walkSpeed) << "walking in";
}

INSTANTIATE_TEST_SUITE_P(ZombieTest, ZombieHoldsFire,
                         ::testing::Values(Disarmed{"WallInBetween",
                                                    [](ZombieTest&) {
                                                        // The wall stands from the ground to 2 m, higher
                                                        // than the gun at 1.4, and so covers the line to the
                                                        // player.
                                                        ZombieTest::Box("Wall", {0, 1, 4}, {4, 2, 0.2f});
                                                    }},
                                           Disarmed{"OutOfRange",
                                                    [](ZombieTest& t) {
                                                        // Half the starting gap of 10 m; one second of
                                                        // walking must not bring the zombie within it.
                                                        t.ai.shootDistance = 5;
                                                    }},
                                           Disarmed{"OutOfAmmunition",
                                                    [](ZombieTest& t) {
                                                        // The spare rounds go as well, otherwise a reload
                                                        // could fill the magazine again.
                                                        t.gun.ammoInMagazine = t.gun.ammo = 0;
                                                    }},
                                           Disarmed{"GunPutAway",
                                                    [](ZombieTest& t) {
                                                        t.zombie.inventory()->EmptyRightHand();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.situation); });

TEST_F(ZombieTest, ItHuntsItsSetTargetOrTheNearestLiveOneOfItsListInsteadOfThePlayer) {
    Health& nearBot = *Character("NearBot", {3, 0.05f, 10}).GetComponent<Health>();
    Health& farBot = *Character("FarBot", {-5, 0.05f, 10}).GetComponent<Health>();
    // The farther bot is listed first, so a choice by distance, 3 m against 5 m, can be told from
    // a choice by list order.
    ai.targets = {&farBot, &nearBot};
    engine.RunFrames(1);
    EXPECT_EQ(ai.currentTarget(), &nearBot);
    nearBot.DoDamage(1000, {}, nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(ai.currentTarget(), &farBot) << "the dead are passed over";
    // The player is 10 m away and the living farBot only 5, so nothing but the set target explains
    // the choice.
    ai.target = &playerHealth;
    engine.RunFrames(1);
    EXPECT_EQ(ai.currentTarget(), &playerHealth) << "a set target comes first";
}

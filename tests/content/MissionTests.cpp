/*
 * Plays missions from the main menu to their end and checks what a win, a loss or a prize leaves
 * behind. Open goes through the same buttons as a player, and the tests then move the player to
 * the finish, kill zombies or wait. Results are read from four places: the shown UI objects, the
 * stored preferences, the analytics events and the onEnd counter. Waits are bounded by game
 * frames, so the limits in seconds must stay above the delays in the game.
 */
#include "GameScenario.h"

#include "content/templates/Catalogue.h"
#include "engine/core/DateTime.h"
#include "engine/core/FixedRandom.h"
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMediation.h"
#include "game/hub/GameHub.h"
#include "game/levels/InterSceneSettings.h"
#include "game/missions/MissionLevel.h"
#include "game/missions/ShootLevel.h"
#include "game/missions/ZombieSpawner.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"

#include <string>

namespace {
// Build indices of the scenes, as activeScene reports them.
constexpr int kMainMenu = 1, kMissions = 3;
// Missions in play order: 0 a race, 1 a shoot level, 2 a collect level. Daily level 0 is a race.
constexpr int kRace = 0, kShoot = 1;
// Points inside the finish of mission 0 and of daily level 0. They follow the level layout, so
// moving a finish means changing them too.
const engine::Vector3 kRaceFinish{0, 0.05f, 28}, kDailyFinish{0, 0.05f, 60};

struct Missions : GameScenario {
    int ends = 0; // raises of MissionLevel::onEnd

    // The preference is set before any launch, so the start-up already finds it. onEnd is static
    // and outlives the fixture: the handler captures this, so the destructor must remove it under
    // the same owner and key.
    Missions() {
        prefs.SetInt("Tutorial", 1);
        Levels::MissionLevel::onEnd.Add(this, "count", [this] { ++ends; });
    }
    ~Missions() override { Levels::MissionLevel::onEnd.Remove(this, "count"); }

    // Preferences that a test needs at the start must be set before this call, as it launches the
    // game. The last two frames let the freshly loaded scene set itself up.
    void Open(int mission) {
        Launch(kMainMenu);
        ASSERT_TRUE(Tap("MissionsButton"));
        ASSERT_TRUE(Tap("Mission" + std::to_string(mission)));
        ASSERT_TRUE(RunUntil([&] { return activeScene() == kMissions; }));
        Step(2);
    }
    // Looked up on each call, because a reloaded scene has a new player and a kept reference would
    // point to the old one.
    kit::CharacterController& Player() { return *GameHub::playerInstance; }
    // A jump instead of a walk; the three frames let the level notice where the player now stands.
    void MovePlayerTo(engine::Vector3 at) {
        Player().transform().SetPosition(at);
        Step(3);
    }
    // An object under a hidden parent does not count as shown, even if it is active itself. An
    // unknown name gives false too, so a misspelt name would satisfy a check that something is
    // hidden.
    bool Shown(const char* name) {
        auto* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    bool WaitShown(const char* name, float seconds = 5) {
        return RunUntil([&] { return Shown(name); }, seconds);
    }
};
} // namespace

TEST_F(Missions, AWonRaceStoresTheProgressOpensTheWinScreenAndRaisesOnEndOnce) {
    Open(kRace);
    EXPECT_FALSE(Shown("KillsCounter")) << "no zombies to count in a race";
    MovePlayerTo(kRaceFinish);
    ASSERT_TRUE(WaitShown("WinMenu"));
    EXPECT_EQ(LastParameter("mission_complete", "level"), kRace);
    // The progress is the index of the next mission, so winning mission 0 stores 1.
    EXPECT_EQ(prefs.GetInt("LevelProgress", 0), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Shown("NextLevelButton"));
    EXPECT_TRUE(Player().inMenu) << "the win screen holds the menu flag";
    EXPECT_FALSE(Shown("Joystick")) << "the controls are hidden under the win screen";
    ASSERT_TRUE(WaitShown("Prize0", 2));

    // The player dying after the win changes nothing.
    Player().health()->DoDamage(1000, {}, nullptr);
    // A condition that never holds makes this a plain wait of 420 frames. It is longer than the
    // restart delay of about 5 s, so a restart wrongly set off by the death would show in the
    // counts below.
    RunUntil([] { return false; }, 7);
    EXPECT_EQ(EventCount("mission_lost"), 0);
    EXPECT_EQ(EventCount("mission_restart"), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Missions, AReplayedEarlierMissionIsWonButLeavesTheProgress) {
    // With progress 3, mission 0 is long done. Storing the mission's index plus one without
    // comparing would set the progress back to 1.
    prefs.SetInt("LevelProgress", 3);
    Open(kRace);
    MovePlayerTo(kRaceFinish);
    ASSERT_TRUE(WaitShown("WinMenu"));
    EXPECT_EQ(EventCount("mission_complete"), 1);
    EXPECT_EQ(prefs.GetInt("LevelProgress", 0), 3);
}

TEST_F(Missions, TheCountdownLosesTheRaceAndTheSceneRestartsAfterTheDelayOfGameTime) {
    Open(kRace);
    // The reference turns false when its hub is destroyed, which is how the test later sees that
    // the scene was really loaded again; the scene index is the same before and after.
    engine::Ref<GameHub> firstHub = engine::FindObjectOfType<GameHub>();
    ASSERT_TRUE(RunUntil([&] { return EventCount("mission_lost") == 1; }, 21));
    EXPECT_EQ(LastParameter("mission_lost", "level"), kRace);
    engine::Time::SetTimeScale(0); // an ad is up
    // Frames go on while game time stands still. The 8 s are longer than the restart delay, so a
    // wait measured in frames or real time would have ended here.
    RunUntil([] { return false; }, 8);
    EXPECT_EQ(EventCount("mission_restart"), 0) << "the wait stands still while game time does";
    engine::Time::SetTimeScale(1);
    // Time stopped right after the loss, so nearly the whole delay is still to come, and 5.1 s
    // leaves just a little room beyond it.
    ASSERT_TRUE(RunUntil([&] { return EventCount("mission_restart") == 1; }, 5.1f));
    Step(2);
    EXPECT_FALSE(firstHub) << "the scene was loaded again";
    EXPECT_EQ(activeScene(), kMissions);
    // The chosen mission is static and survives the reload, so the same race starts again.
    EXPECT_EQ(Management::InterSceneSettings::missionLevelId, kRace);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Shown("WinMenu"));
}

TEST_F(Missions, TheWonDailyMissionClosesForADayWithoutProgressOrANextButton) {
    const engine::DateTime now(2027, 1, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    engine::FixedUtcClock clock(now);
    Launch(kMainMenu);
    {
        // The fixed draw lives in its own block, so it covers the tap and the scene change, where
        // the daily level is chosen, and makes it level 0.
        engine::FixedRandom draw{0};
        ASSERT_TRUE(Tap("DailyMissionButton"));
        ASSERT_TRUE(RunUntil([&] { return activeScene() == kMissions; }));
    }
    Step(2);
    MovePlayerTo(kDailyFinish);
    ASSERT_TRUE(WaitShown("WinMenu"));
    EXPECT_EQ(LastParameter("daily_complete", "level"), 0);
    EXPECT_EQ(EventCount("mission_complete"), 0);
    // The fallback 1 differs from the expected 0, so a key that was never written fails.
    EXPECT_EQ(prefs.GetInt("IsDailyMissionOpen", 1), 0);
    // The cool-down ends exactly 24 hours after the win, which works as an exact text because the
    // clock is fixed.
    EXPECT_EQ(prefs.GetString("DailyMissionCoolDownEnd", ""), now.AddDays(1).ToBinaryText());
    EXPECT_FALSE(prefs.HasKey("LevelProgress"));
    EXPECT_FALSE(Shown("NextLevelButton"));
    EXPECT_EQ(ends, 1);

    ASSERT_TRUE(Tap("WinMainMenuButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }));
    // The tap itself succeeds, as the button is still shown; what must not happen is the scene
    // change.
    ASSERT_TRUE(Tap("DailyMissionButton"));
    Step(3);
    EXPECT_EQ(activeScene(), kMainMenu) << "closed for the day";
    // The clock moves to the very moment the cool-down ends, so that moment must already count as
    // open.
    clock.Advance(engine::TimeSpan::FromDays(1));
    ASSERT_TRUE(Tap("DailyMissionButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMissions; })) << "open again a day later";
}

TEST_F(Missions, TheShootMissionCountsTheZombiesDownAndTheLastDeathWins) {
    // Makes the shoot mission the current one, so that winning it moves the progress from 1 to 2.
    prefs.SetInt("LevelProgress", kShoot);
    Open(kShoot);
    auto* level = engine::FindObjectOfType<Levels::ShootLevel>();
    ASSERT_NE(level, nullptr);
    auto* text = engine::GameObject::Find("KillsCounterText")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, std::to_string(level->zombieCount()));
    // Fatal, because the loop below takes two spawners by index and expects the texts "1" and then
    // "0".
    ASSERT_EQ(level->zombieCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* zombie = level->_spawners[static_cast<size_t>(i)]->zombie();
        zombie->health()->DoDamage(1000, {}, nullptr);
        Step(2);
        EXPECT_EQ(text->text, std::to_string(1 - i));
    }
    ASSERT_TRUE(WaitShown("WinMenu"));
    EXPECT_EQ(LastParameter("mission_complete", "level"), kShoot);
    EXPECT_EQ(prefs.GetInt("LevelProgress", 0), kShoot + 1);
}

TEST_F(Missions, APrizeTileUnlocksItsItemForGoodAfterTheRewardedAdAndOnlyThen) {
    Open(kRace);
    MovePlayerTo(kRaceFinish);
    ASSERT_TRUE(WaitShown("Prize0"));
    // The first prize id belongs to the tile Prize0. It must still be locked, or the test would
    // prove nothing about the unlocking.
    const int prize = engine::FindObjectOfType<Levels::MissionLevel>()->prizeIds.front();
    ASSERT_FALSE(GameHub::itemStorage()->IsAbleToUse(prize));

    // Left early: no reward, and the tile offers the item again.
    ASSERT_TRUE(RunUntil([] { return AdMediation::instance()->IsAbleToShowRewardAdd(); }, 5));
    ASSERT_TRUE(Tap("Prize0"));
    ASSERT_TRUE(RunUntil([&] { return adScreen->isShown(); }, 5));
    // Closes the ad before a close is offered, which counts as leaving early and earns nothing.
    adScreen->PressClose();
    ASSERT_TRUE(RunUntil([&] { return !adScreen->isShown(); }, 2));
    Step(5);
    EXPECT_FALSE(GameHub::itemStorage()->IsAbleToUse(prize));
    EXPECT_TRUE(Shown("UnlockText"));

    // The first ad is used up, so the next one has to be ready before the tile is tapped again.
    ASSERT_TRUE(RunUntil([] { return AdMediation::instance()->IsAbleToShowRewardAdd(); }, 5));
    ASSERT_TRUE(Tap("Prize0"));
    // Waiting until the close is offered means the ad has played long enough to earn the reward.
    ASSERT_TRUE(RunUntil([&] { return adScreen->closeOffered(); }, 12));
    adScreen->PressClose();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("open item"); }, 2));
    EXPECT_TRUE(GameHub::itemStorage()->IsAbleToUse(prize));
    // Searches the saved text as it is, so the check depends on the space after the colon. It
    // shows that the unlock reached the store and not just the memory.
    EXPECT_NE(prefs.GetString("StorageItems", "").find("\"isOpened\": true"), std::string::npos);
    EXPECT_TRUE(Shown("UnlockedText"));
    EXPECT_FALSE(Shown("UnlockText"));
    Step(10);
    // The number of shows so far is kept, as two ads have already run; only a change after the
    // next tap matters.
    const int shows = adScreen->shows();
    ASSERT_TRUE(Tap("Prize0"));
    Step(10);
    EXPECT_EQ(adScreen->shows(), shows) << "an unlocked tile plays no more ads";
}

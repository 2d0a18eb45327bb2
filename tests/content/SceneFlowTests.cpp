/*
 * Drives the game from scene to scene: start-up to tutorial or main menu, menu tiles into the
 * sandbox and the missions, then back, restart or next mission. Most tests set the prefs, launch,
 * tap named buttons and wait for the scene index to change. They then compare the active scene,
 * the analytics parameters and the static choice in InterSceneSettings, which have to agree. Prefs
 * are set before the launch so that the game starts from them.
 */
#include "GameScenario.h"

#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "engine/core/DateTime.h"
#include "engine/core/FixedRandom.h"
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Object.h"
#include "engine/core/SceneDefinition.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UtcClock.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdMediation.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/hub/GameHub.h"
#include "game/levels/GameScenes.h"
#include "game/levels/InitSceneManager.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"

using Management::InterSceneSettings;

namespace {
using Management::GameScenes;
// Taken from the game's own scene table, so the tests follow a change of build index.
constexpr int kStartup = GameScenes::startup.buildIndex, kMainMenu = GameScenes::mainMenu.buildIndex,
              kSandbox = GameScenes::sandBox.buildIndex, kMissions = GameScenes::missions.buildIndex,
              kTutorial = GameScenes::tutorial.buildIndex;

struct SceneFlow : GameScenario {
    void LaunchToMainMenu() {
        prefs.SetInt("Tutorial", 1);
        Launch(kMainMenu);
    }
    void OpenFromMenu(const std::string& list, const std::string& tile, int scene) {
        // The list button comes first, since the tile belongs to the list it opens.
        ASSERT_TRUE(Tap(list));
        ASSERT_TRUE(Tap(tile)) << tile << " is not shown";
        ASSERT_TRUE(RunUntil([&] { return activeScene() == scene; }));
    }
    // The play scene's hub, whose operations the win screen's buttons call.
    GameHub& Hub() { return *engine::FindObjectOfType<GameHub>(); }
};
} // namespace

TEST_F(SceneFlow, AFirstLaunchGoesToTheTutorialAndItsBackButtonToTheMainMenu) {
    Launch(kTutorial);
    // Without the key at this point, the one found after the exit must have been written by
    // leaving the scene.
    EXPECT_FALSE(prefs.HasKey("StorageItems"));
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }));
    EXPECT_TRUE(prefs.HasKey("StorageItems")) << "the hub saves the first-run list when its scene ends";
}

TEST_F(SceneFlow, AStoredTutorialFlagOtherThanZeroOrOneIsLoggedAndPlaysTheTutorial) {
    // A value outside 0 and 1 falls back to 0, which stands for a tutorial not yet done, so the
    // launch ends in the tutorial.
    prefs.SetInt("Tutorial", 2);
    Launch(kTutorial);
    EXPECT_EQ(log.Count("Stored tutorial flag 2 is neither 0 nor 1, using 0"), 1);
}

TEST_F(SceneFlow, ALaterLaunchGoesToTheMainMenu) {
    LaunchToMainMenu();
    EXPECT_EQ(activeScene(), kMainMenu);
}

TEST_F(SceneFlow, LeavingTheSandboxWithAnInterstitialDueWaitsForItToClose) {
    // A short interval in place of the default 90 s makes an ad due within the ten-second wait
    // below.
    remoteAdDelay = 1;
    LaunchToMainMenu();
    OpenFromMenu("SandboxButton", "SandboxMap0", kSandbox);
    EXPECT_EQ(EventCount("sandbox_open"), 1);
    EXPECT_EQ(LastParameter("sandbox_start", "sandbox scene ID"), 0);
    ASSERT_TRUE(RunUntil([] { return AdMediation::instance()->IsAbleToShowInterstitialAdd(); }, 10));

    ASSERT_TRUE(Tap("BackButton"));
    // The exit is reported at the tap, before the ad. The count of 1 at the end shows that closing
    // the ad does not report it again.
    EXPECT_EQ(LastParameter("sandbox_exit", "level"), 0);
    ASSERT_TRUE(RunUntil([&] { return adScreen->closeOffered(); }, 15));
    EXPECT_EQ(activeScene(), kSandbox) << "the player stays in the sandbox through the ad";
    EXPECT_EQ(InterSceneSettings::sandBoxLevelId, 0) << "the choice is kept until the ad is over";

    adScreen->PressClose();
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }));
    EXPECT_FALSE(InterSceneSettings::isPlayingSandBox());
    EXPECT_EQ(EventCount("sandbox_exit"), 1);
}

TEST_F(SceneFlow, LeavingTheSandboxWithNoInterstitialDueGoesStraightBack) {
    LaunchToMainMenu(); // offline: the interval is the default 90 s, so none is due yet
    OpenFromMenu("SandboxButton", "SandboxMap0", kSandbox);
    ASSERT_TRUE(Tap("BackButton"));
    // The one-second limit is part of the check: the way back must not wait for an ad.
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 1));
    EXPECT_EQ(adScreen->shows(), 0);
    EXPECT_FALSE(InterSceneSettings::isPlayingSandBox());
}

TEST_F(SceneFlow, ARestartReloadsTheMissionAndKeepsTheChoice) {
    LaunchToMainMenu();
    OpenFromMenu("MissionsButton", "Mission0", kMissions);
    EXPECT_EQ(EventCount("missions_open"), 1);
    EXPECT_EQ(LastParameter("mission_start", "level"), 0);
    // A Ref turns false once its object is destroyed. That tells the rebuilt scene from the old
    // one, although the scene index stays the same.
    engine::Ref<GameHub> firstHub = engine::FindObjectOfType<GameHub>();

    Hub().RestartMissionLevel();
    Step(2);
    EXPECT_EQ(activeScene(), kMissions);
    EXPECT_FALSE(firstHub) << "the scene was built afresh";
    EXPECT_NE(engine::FindObjectOfType<GameHub>(), nullptr);
    EXPECT_EQ(LastParameter("mission_restart", "level"), 0);
    EXPECT_EQ(InterSceneSettings::missionLevelId, 0);

    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 1));
    EXPECT_EQ(LastParameter("mission_exit", "level"), 0);
    EXPECT_FALSE(InterSceneSettings::isPlayingMission());
}

TEST_F(SceneFlow, NextMissionFromTheDailyMissionOpensMissionZero) {
    LaunchToMainMenu();
    // Holds the random draw at 1, which makes the daily mission level 1. It has to be in place
    // before the tap that draws.
    engine::FixedRandom draw{1};
    ASSERT_TRUE(Tap("DailyMissionButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMissions; }));
    EXPECT_EQ(LastParameter("daily_start", "level"), 1);
    EXPECT_EQ(InterSceneSettings::dailyLevelId, 1);

    Hub().GoToNextMissionLevel();
    Step(2);
    // The daily level is not a position in the mission list: the next mission is 0, not 1 + 1 = 2.
    EXPECT_EQ(LastParameter("mission_start", "level"), 0);
    EXPECT_EQ(InterSceneSettings::missionLevelId, 0);
    EXPECT_FALSE(InterSceneSettings::isPlayingDaily());
    EXPECT_EQ(activeScene(), kMissions);
}

TEST_F(SceneFlow, NextMissionAfterTheLastReportsTheMissionJustPlayed) {
    // With n missions the last index is n - 1, so asking for the next one leads back to the main
    // menu.
    const int last = static_cast<int>(content::Levels().missionLevels.size()) - 1;
    prefs.SetInt("LevelProgress", last);
    LaunchToMainMenu();
    Management::LevelSwitchManager::instance()->OpenMission(last);
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMissions; }));
    Hub().GoToNextMissionLevel();
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 1));
    // The exit carries the mission that was played, not last + 1, and the single start event is
    // the one from opening it.
    EXPECT_EQ(LastParameter("mission_exit", "level"), last);
    EXPECT_EQ(EventCount("mission_start"), 1);
}

TEST_F(SceneFlow, TheDailyMissionDoesNothingWhileClosed) {
    // The clock stands still and the cooldown ends five hours later, so the mission cannot open
    // during the test.
    const engine::DateTime now(2027, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    engine::FixedUtcClock clock(now);
    prefs.SetInt("IsDailyMissionOpen", 0);
    prefs.SetString("DailyMissionCoolDownEnd", now.AddHours(5).ToBinaryText());
    LaunchToMainMenu();
    ASSERT_TRUE(Tap("DailyMissionButton"));
    // These frames give a scene change time to show, had the tap asked for one.
    Step(3);
    EXPECT_EQ(activeScene(), kMainMenu);
    EXPECT_EQ(EventCount("daily_start"), 0);
}

TEST_F(SceneFlow, ThePersistentServicesSurviveEveryLoadAndASecondCopyGoes) {
    LaunchToMainMenu();
    // Kept for comparison after the three loads below: sandbox, main menu and missions.
    auto* switcher = Management::LevelSwitchManager::instance();
    OpenFromMenu("SandboxButton", "SandboxMap0", kSandbox);
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 1));
    OpenFromMenu("MissionsButton", "Mission0", kMissions);

    EXPECT_EQ(Management::LevelSwitchManager::instance(), switcher);
    EXPECT_EQ(engine::FindObjectsOfType<Management::LevelSwitchManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Management::LevelsData>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<GameAnalitycs>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<AdMediation>(true).size(), 1u);

    // A second switcher has to remove its own object and leave the first one as the instance; the
    // frame after it lets the removal take effect.
    engine::GameObject::Create("SecondSwitcher").AddComponent<Management::LevelSwitchManager>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("SecondSwitcher"), nullptr);
    EXPECT_EQ(Management::LevelSwitchManager::instance(), switcher);
}

TEST_F(SceneFlow, KeyTOpensEveryItemForTheSceneWithoutSavingIt) {
    LaunchToMainMenu();
    OpenFromMenu("SandboxButton", "SandboxMap0", kSandbox);
    // Used only while the sandbox is open. Back in the menu the hub reports no storage, so the
    // last check reads the saved text instead.
    auto* storage = GameHub::itemStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_FALSE(storage->IsAbleToUse(0)) << "the rifle is closed by default";
    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::T));
    Step();
    engine::Input::Push(engine::InputEvent::KeyUp(engine::KeyCode::T));
    Step();
    EXPECT_TRUE(storage->IsAbleToUse(0));
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 1));
    EXPECT_EQ(GameHub::itemStorage(), nullptr);
    // Item 0 must still be saved as closed. The searched text includes the line break and the four
    // spaces of the saved layout, so a change of indentation fails here too.
    EXPECT_NE(prefs.GetString("StorageItems").find("\"uniqueId\": 0,\n    \"isOpened\": false"),
              std::string::npos)
        << prefs.GetString("StorageItems");
}

TEST_F(SceneFlow, StartUpGoesOnAfterTenSecondsWhenTheServicesNeverReport) {
    // This test builds the engine itself, so it fills the template and scene tables by hand. The
    // bare start-up scene is registered after the regular ones so that it takes the place of
    // theirs.
    content::RegisterTemplates();
    content::RegisterScenes();
    // A start-up scene without the services: nothing ever reports ready.
    engine::SceneManager::Register(kStartup, std::string(GameScenes::startup.name), [] {
        engine::GameObject::Create("InitSceneManager").AddComponent<Management::InitSceneManager>();
    });
    engine = std::make_unique<engine::Engine>();
    engine->LoadSceneNow(kStartup);
    // 540 frames are nine seconds, one short of the limit; the two seconds allowed next reach
    // eleven, past it.
    Step(9 * 60);
    EXPECT_EQ(activeScene(), kStartup);
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kTutorial; }, 2));
    EXPECT_TRUE(log.Contains(
        "Services not ready after 10 s (analytics not ready, ads not ready); starting without them"));
    // The scene table is shared by the whole run, so the regular start-up scene is put back for
    // later tests.
    content::RegisterScenes();
}

TEST(Scenes, EverySceneOfTheTableIsRegisteredUnderItsIndexAndName) {
    content::RegisterScenes();
    for (const auto& scene : GameScenes::all) {
        const engine::SceneDefinition* definition = engine::FindSceneDefinition(scene.buildIndex);
        ASSERT_NE(definition, nullptr) << scene.name;
        EXPECT_EQ(definition->name, scene.name);
        // Looking up by name must give the very same definition as by index, so the two keys
        // cannot lead to different scenes.
        EXPECT_EQ(engine::FindSceneDefinition(scene.name), definition);
    }
}

/*
 * Checks when a mission asks for an interstitial and that its requests go away with its scene. A
 * short remote delay makes an ad due soon after the launch, the countdown panel shows that a
 * request was accepted, and listener counts on static events show whether the mission's handlers
 * are attached.
 */
#include "GameScenario.h"

#include "engine/core/Time.h"
#include "game/ads/AdMediation.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/missions/MissionLevel.h"
#include "game/ui/BlocksMenu.h"

namespace {
constexpr int kMainMenu = 1, kSandbox = 2, kMissions = 3;

struct SceneAds : GameScenario {
    AdMediation& ads() const { return *AdMediation::instance(); }
    bool Counting() const { return ads().canvas()->timerPanel()->activeInHierarchy(); }
    void Open(int scene) {
        auto* switcher = Management::LevelSwitchManager::instance();
        scene == kSandbox ? switcher->OpenSandBox(0) : switcher->OpenMission(0);
        ASSERT_TRUE(RunUntil([&] { return activeScene() == scene; }));
    }
};
} // namespace

TEST_F(SceneAds, AMissionAsksAtItsStartWhenDueAndNotWithinTheInterval) {
    remoteAdDelay = 1;
    prefs.SetInt("Tutorial", 1);
    Launch(kMainMenu);
    ASSERT_TRUE(RunUntil([&] { return ads().IsAbleToShowInterstitialAdd(); }, 10));
    Open(kMissions);
    Step(2);
    EXPECT_TRUE(Counting()) << "an interstitial is due: the mission's start asks for it";
    ASSERT_TRUE(RunUntil([&] { return adScreen->closeOffered(); }, 10));
    adScreen->PressClose();
    // Time running again means the ad is over, so the next request is refused for the interval and
    // not because an ad is still showing.
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 1; }, 1));
    UI::BlocksMenu::onOpen.Raise(); // within the interval: refused
    Step(2);
    EXPECT_FALSE(Counting());
}

TEST_F(SceneAds, TheMissionsRequestsLeaveWithTheirScene) {
    remoteAdDelay = 1;
    prefs.SetInt("Tutorial", 1);
    Launch(kMainMenu);
    Open(kMissions);
    // The events are static and outlive the scene, so these counts can be compared once the
    // mission is gone.
    const int blocks = UI::BlocksMenu::onOpen.Count();
    const int ends = Levels::MissionLevel::onEnd.Count();
    EXPECT_GE(blocks, 1);
    EXPECT_GE(ends, 1);
    Open(kSandbox);
    Step(2);
    EXPECT_EQ(UI::BlocksMenu::onOpen.Count(), blocks - 1) << "the mission scene's caller removed its request";
    EXPECT_EQ(Levels::MissionLevel::onEnd.Count(), ends - 1);
}

/*
 * Plays the sandbox's ad roulette through its buttons: a spin shows a rewarded ad, and watching it
 * opens one locked item for a limited time. The fixture enters the sandbox from the main menu and
 * holds the UTC clock still, so an item expires only when a test advances that clock, while frames
 * go on through Step and RunUntil. Results are read from the item storage, the analytics events,
 * the prefs and the texts on screen.
 */
#include "GameScenario.h"

#include <fstream>

#include "engine/core/FixedUtcClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMediation.h"
#include "game/ads/TemporaryAdd.h"
#include "game/hub/GameHub.h"
#include "game/levels/LevelSwitchManager.h"
#include "kit/character/CharacterController.h"

namespace {
constexpr int kMainMenu = 1, kSandbox = 2;
const engine::DateTime kNow(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// False both for an object that is not found and for one that is inactive, so a negative check
// does not tell the two apart.
bool Shown(const char* name) {
    auto* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

struct RouletteScenario : GameScenario {
    void EnterSandbox() {
        prefs.SetInt("Tutorial", 1);
        Launch(kMainMenu);
        Management::LevelSwitchManager::instance()->OpenSandBox(0);
        ASSERT_TRUE(RunUntil([&] { return activeScene() == kSandbox; }));
        Step(2);
    }
    TemporaryAdd& roulette() const { return *engine::FindObjectOfType<TemporaryAdd>(); }
    AdMediation& ads() const { return *AdMediation::instance(); }
    Items::ItemStorage& storage() const { return *GameHub::itemStorage(); }
    std::string openText() const {
        return engine::GameObject::Find("RouletteOpenText")->GetComponent<engine::Text>()->text;
    }
    // Spins and watches the rewarded ad to its end.
    void SpinAndWatch() {
        // The ad has to be ready before the tap, because a spin without one asks for nothing. A
        // time scale of 0 shows that the ad has taken over, and closing is possible only once it
        // is offered.
        ASSERT_TRUE(RunUntil([&] { return ads().IsAbleToShowRewardAdd(); }, 10));
        ASSERT_TRUE(Tap("RouletteSpinButton"));
        ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }, 5));
        ASSERT_TRUE(RunUntil([&] { return adScreen->closeOffered(); }, 10));
        adScreen->PressClose();
        Step(5);
    }

    // As a member it exists before the test body launches the game, so the whole session sees the
    // same fixed time.
    engine::FixedUtcClock clock{kNow};
};
} // namespace

TEST_F(RouletteScenario, ARollUnlocksARandomLockedItemForItsMinutesAndScrollsToIt) {
    EnterSandbox();
    ASSERT_TRUE(Shown("TemporarySidePanel")) << "something is locked on a fresh save";
    ASSERT_TRUE(Tap("TemporarySidePanel"));
    EXPECT_EQ(EventCount("open_roulette_panel"), 1);
    EXPECT_TRUE(Shown("RouletteSpinButton"));
    EXPECT_EQ(openText(), "旋转!");
    const auto closed = storage().GetAllClosedItems();
    ASSERT_FALSE(closed.empty());
    ASSERT_EQ(roulette().rouletteItemButtons().size(), closed.size()) << "the third lap is recorded";

    SpinAndWatch();
    EXPECT_EQ(EventCount("roulette_try_roll"), 1);
    // The draw is random, so the id of the won item is taken from the event.
    auto won = LastParameter("roulette_complete_roll", "openedItemId");
    ASSERT_TRUE(won);
    EXPECT_TRUE(storage().GetItem(*won)->isOpened());
    EXPECT_EQ(engine::Prefs::GetString("LastTemporaryOpenDate", ""), kNow.ToBinaryText());
    EXPECT_FALSE(Shown("RouletteExitButton")) << "hidden while the strip scrolls";
    EXPECT_TRUE(Shown("RouletteTimer"));
    EXPECT_EQ(openText(), "30:0");

    // Two seconds at 60 frames a second are 120 frames; ten more leave a margin.
    Step(130); // the two-second scroll
    EXPECT_TRUE(Shown("RouletteExitButton"));
    const TemporaryAdd::RouletteItemButton* target = nullptr;
    for (const auto& record : roulette().rouletteItemButtons())
        if (record.uniqueId == *won && !target)
            target = &record;
    ASSERT_TRUE(target && target->button);
    EXPECT_TRUE(target->button->isSelected());

    // The text is minutes and seconds without padding: 30 minus 29 leaves 1:0.
    clock.Advance(engine::TimeSpan::FromMinutes(29));
    Step();
    EXPECT_EQ(openText(), "1:0");
    EXPECT_TRUE(storage().GetItem(*won)->isOpened());
    // 29 plus 1 is exactly 30 minutes, so an item with no time left already counts as expired.
    clock.Advance(engine::TimeSpan::FromMinutes(1));
    Step();
    EXPECT_FALSE(storage().GetItem(*won)->isOpened()) << "locked again once its minutes are over";
    EXPECT_TRUE(Shown("RouletteSpinButton"));
    EXPECT_EQ(openText(), "旋转!");
}

TEST_F(RouletteScenario, WithNothingLockedTheSpinIsHiddenAndTheNextMapHasNoSideButton) {
    EnterSandbox();
    for (int id : storage().GetAllClosedItems())
        storage().OpenItem(id);
    // The side button is still there because items were locked when the map was entered; it goes
    // only with the restart below.
    ASSERT_TRUE(Tap("TemporarySidePanel"));
    Step();
    EXPECT_FALSE(Shown("RouletteSpinButton")) << "a spin could only play an ad for nothing";
    EXPECT_TRUE(roulette().rouletteItemButtons().empty());

    Management::LevelSwitchManager::instance()->RestartCurrentScene();
    ASSERT_TRUE(RunUntil([&] { return !Shown("TemporaryPanel"); }));
    Step(2);
    EXPECT_FALSE(Shown("TemporarySidePanel"));
}

TEST_F(RouletteScenario, ASpinWithoutAnAdToShowAsksForNothingAndLeavesNoHandlers) {
    // Written before the launch, so the game starts with no ad to serve.
    std::ofstream(folder / "ads.json") << R"({"mode": "nofill"})";
    EnterSandbox();
    ASSERT_TRUE(Tap("TemporarySidePanel"));
    // Counted with the panel already open, so the handlers present by then belong to the baseline
    // and only those added by the tap would show.
    const int watchers = ads().onWatchRewardAdd.Count();
    const int closers = ads().onCloseRewardAdd.Count();
    ASSERT_TRUE(Tap("RouletteSpinButton"));
    Step(10);
    EXPECT_EQ(ads().onWatchRewardAdd.Count(), watchers);
    EXPECT_EQ(ads().onCloseRewardAdd.Count(), closers);
    EXPECT_EQ(EventCount("roulette_try_roll"), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RouletteScenario, LeavingTheSandboxGivesUpOnAnExitAdWhoseCloseNeverComes) {
    remoteAdDelay = 1;
    EnterSandbox();
    ASSERT_TRUE(RunUntil([&] { return ads().IsAbleToShowInterstitialAdd(); }, 10));
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return adScreen->isShown(); }, 5)) << "the exit ad shows and is never closed";
    // 60 times 30 frames is half a minute, below the 60 s limit. The 40 s allowed next bring the
    // total to 70 s, past it.
    Step(60 * 30);
    EXPECT_EQ(activeScene(), kSandbox) << "a player may watch for a while";
    ASSERT_TRUE(RunUntil([&] { return activeScene() == kMainMenu; }, 40));
    EXPECT_TRUE(log.Contains("The sandbox exit ad did not close within 60 s; leaving for the main menu"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RouletteScenario, TheSideButtonStepsAsideWhileAMenuHoldsTheScreen) {
    EnterSandbox();
    ASSERT_TRUE(Shown("TemporarySidePanel"));
    auto* player = GameHub::playerInstance.get();
    // Setting the flag directly stands for an open menu; the button has one frame to follow it in
    // either direction.
    player->inMenu = true;
    Step();
    EXPECT_FALSE(Shown("TemporarySidePanel")) << "the ad canvas would draw it over the menu";
    player->inMenu = false;
    Step();
    EXPECT_TRUE(Shown("TemporarySidePanel"));
}

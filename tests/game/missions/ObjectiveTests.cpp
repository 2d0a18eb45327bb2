/*
 * Tests the building blocks of mission goals: timer, collecting zone with its label, finish,
 * show/hide trigger and zombie spawner. Most tests attach the shared counter to an event and check
 * how often it was raised, since firing exactly once is the main rule here. Zones react to crates
 * and characters placed inside them around z = 10, and frames have to run before a new arrival is
 * noticed. Components that read their fields on waking are built on an inactive object.
 */
#include "tests/support/MissionWorld.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/missions/CollectCounter.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/SetObjectActiveTrigger.h"
#include "game/missions/ZombieSpawner.h"
#include "game/sandbox/CollectObject.h"

using namespace Levels;
using ConstructionSystem::CollectObject;

namespace {
struct Objectives : MissionWorld {
    Counter& counter = engine::GameObject::Create("Counter").AddComponent<Counter>();

    // Builds a running timer whose end is counted by the shared counter.
    LevelTimer& Timer(float duration) {
        auto& go = engine::GameObject::Create("Timer");
        go.SetActive(false); // the level data is set before the timer wakes
        auto& timer = go.AddComponent<LevelTimer>();
        timer._duration = duration;
        timer.onTimerEndEvent.Add(&counter, &Counter::Count);
        go.SetActive(true);
        return timer;
    }
};
} // namespace

TEST_F(Objectives, TheCountdownEndsOnceAndStandsStillWhileGameTimeIsPaused) {
    LevelTimer& timer = Timer(1);
    Run(0.5f);
    engine::Time::SetTimeScale(0);
    // Five seconds would be far beyond the end if the timer ignored the time scale.
    Run(5);
    EXPECT_NEAR(timer.currentTime(), 0.5f, 0.02f) << "paused for the ad";
    EXPECT_EQ(counter.raised, 0);
    engine::Time::SetTimeScale(1);
    // Together with the first half second this makes 1.1, just past the duration of 1.
    Run(0.6f);
    EXPECT_EQ(counter.raised, 1);
    Run(2);
    EXPECT_EQ(counter.raised, 1) << "raised exactly once";
    EXPECT_TRUE(timer.isTimerEnd());
}

TEST_F(Objectives, ACountdownOfZeroOrLessEndsAtTheFirstFrame) {
    // The timer of the first pass still exists during the second, so a count of 1 there also shows
    // that an ended timer stays quiet.
    for (float duration : {0.0f, -3.0f}) {
        counter.raised = 0;
        Timer(duration);
        engine.RunFrames(1);
        EXPECT_EQ(counter.raised, 1) << duration;
    }
}

TEST_F(Objectives, TheZoneCountsAndRemovesCollectablesAndTheLabelFollows) {
    auto& zone = Zone<CollectTrigger>("Zone", {0, 1, 10});
    zone.onCollectAll.Add(&counter, &Counter::Count);
    std::vector<std::string> labels;
    // Reads the count from inside the event, so the expected 1, 2, 3 require the zone to update
    // its count before raising it.
    zone.onChangeCount.Add(&zone, "log", [&] { labels.push_back(std::to_string(zone.currentCount())); });
    // Being a child of the zone is the only link the test gives the label; nothing assigns the
    // zone to the counter.
    auto& labelObject = engine::GameObject::Create("Label", &zone.transform());
    labelObject.SetActive(false);
    auto& text = labelObject.AddComponent<engine::Text>();
    labelObject.AddComponent<CollectCounter>()._count = &text;
    labelObject.SetActive(true);
    // Read without running a frame: the counter fills in its text as soon as it is activated.
    EXPECT_EQ(text.text, "0 / 3") << "a fresh zone with the default target";

    Crate("Plain", {0, 1, 10});
    // One crate more than the target. The fourth must still be removed, but it may not change the
    // count or raise either event again.
    for (int i = 0; i < 4; ++i) {
        Crate<CollectObject>("Crate" + std::to_string(i), {0, 1, 10});
        // Gives the zone time to notice the crate and the removal time to finish.
        engine.RunFrames(3);
        if (i < 3) {
            EXPECT_EQ(text.text, std::to_string(i + 1) + " / 3");
        }
    }
    EXPECT_EQ(zone.currentCount(), 3) << "the fourth is not counted";
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(counter.raised, 1);
    EXPECT_EQ(engine::GameObject::Find("Crate3"), nullptr) << "removed even after the target";
    EXPECT_NE(engine::GameObject::Find("Plain"), nullptr) << "objects that are no collectables stay";
    Teleport({0, 0.05f, 10});
    EXPECT_EQ(zone.currentCount(), 3) << "the player is not counted";
}

TEST_F(Objectives, AZeroTargetCompletesAtTheFirstCollectable) {
    auto& zone = Zone<CollectTrigger>("Zone", {0, 1, 10});
    zone._targetCount = 0;
    zone.onCollectAll.Add(&counter, &Counter::Count);
    // Nothing collected would already satisfy a target of zero, yet one crate has to give exactly
    // one event.
    Crate<CollectObject>("Crate", {0, 1, 10});
    engine.RunFrames(3);
    EXPECT_EQ(counter.raised, 1);
}

TEST_F(Objectives, ACounterWithoutAZoneKeepsItsText) {
    auto& go = engine::GameObject::Create("Label");
    go.SetActive(false);
    auto& text = go.AddComponent<engine::Text>();
    text.text = "as built";
    go.AddComponent<CollectCounter>()._count = &text;
    // With no zone above it the counter must leave the text alone, both on waking and in the
    // following frame.
    go.SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(text.text, "as built");
}

TEST_F(Objectives, TheFinishReportsThePlayersFirstTouchOnly) {
    auto& finish = Zone<EndLevelTrigger>("Finish", {0, 1, 10});
    finish.onPlayerTouchEvent.Add(&counter, &Counter::Count);
    Character("Bot", {0, 0.05f, 10});
    engine.RunFrames(3);
    EXPECT_EQ(counter.raised, 0) << "another tag never finishes";
    Teleport({0, 0.05f, 10});
    // Stepping out makes the next move a new entry, which would raise the event again if the
    // finish did not remember the first touch.
    Teleport({0, 0.05f, 0});
    Teleport({0, 0.05f, 10});
    EXPECT_EQ(counter.raised, 1);
}

TEST_F(Objectives, TheShowHideTriggerFiresOnceForItsFirstMatchingTag) {
    auto& target = engine::GameObject::Create("Target");
    auto& hide = Zone<SetObjectActiveTrigger>("Hide", {0, 1, 10});
    hide._targetObject = &target;
    hide._objectTargetState = false;
    // The player's tag comes second, so a match has to be looked for beyond the first entry.
    // Despite the field's name, the entries are compared with tags.
    hide._targetLayers = {"Vehicle", "Player"};
    // Sits at the same place with the same target, so both triggers meet the same characters and
    // differ in their tag lists.
    auto& never = Zone<SetObjectActiveTrigger>("Never", {0, 1, 10});
    never._targetObject = &target;

    Character("Bot", {0, 0.05f, 10});
    engine.RunFrames(3);
    EXPECT_TRUE(target.activeSelf()) << "no tag of its list";
    Teleport({0, 0.05f, 10});
    EXPECT_FALSE(target.activeSelf());
    EXPECT_TRUE(hide.isTargetEnter());
    EXPECT_FALSE(never.isTargetEnter()) << "an empty tag list never fires";
    // Shown again by hand, so that a second firing on the player's return would be visible.
    target.SetActive(true);
    Teleport({0, 0.05f, 0});
    Teleport({0, 0.05f, 10});
    EXPECT_TRUE(target.activeSelf()) << "it fired once";
}

TEST_F(Objectives, ASpawnerMakesAZombieAtItsPointEachCallAndNoneWithoutATemplate) {
    auto& go = engine::GameObject::Create("Spawner");
    go.transform().SetPosition({3, 0.05f, 7});
    auto& spawner = go.AddComponent<ZombieSpawner>();
    // Without a template the call does nothing and the spawner still holds no zombie.
    spawner.SpawnZombie();
    EXPECT_EQ(spawner.zombie(), nullptr);

    spawner.zombieTemplate = engine::Template::Get("TestZombie");
    spawner.SpawnZombie();
    auto* first = spawner.zombie();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), (engine::Vector3{3, 0.05f, 7}));
    // The zombie takes the spawner's position but does not become its child, so it does not move
    // along with the spawner.
    EXPECT_EQ(first->transform().parent(), nullptr);
    spawner.SpawnZombie();
    EXPECT_NE(spawner.zombie(), first) << "it holds the latest";
}

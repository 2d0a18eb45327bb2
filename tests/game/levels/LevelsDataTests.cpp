/*
 * Tests the level progress, the daily mission cooldown and the level choice passed between scenes.
 * Progress and cooldown live in Prefs, which outlast an engine, so many tests write a stored
 * value, relaunch and look at what the new level data makes of it. The cooldown's stored end date
 * decides whether the daily mission is open; the stored flag gives way to it. Time comes from the
 * fixture's clock and moves only when a test moves it.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelsData.h"
#include "tests/support/StateTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::Prefs;
using engine::TimeSpan;
using Management::InterSceneSettings;
using Management::LevelsData;
using state_test::kStart;

namespace {

// One run of the game: a fresh engine with the level data created in its first scene.
struct Launch {
    // The engine member is declared before data, so it already exists when this initializer
    // creates the object.
    Launch() : data(&engine::GameObject::Create("LevelsData").AddComponent<LevelsData>()) {}
    engine::Engine engine;
    LevelsData* data;
};

class LevelsDataTest : public ::testing::Test, public state_test::StateTest {
protected:
    // The level choice is static and would carry over from an earlier test. The log is emptied
    // last because Clear writes a line itself, and the first launch has already happened by now.
    void SetUp() override {
        InterSceneSettings::Clear();
        log.lines.clear();
    }
    void TearDown() override { InterSceneSettings::Clear(); }
    // Ends the current run and starts another on the same Prefs. The fixture's data reference
    // still points into the first run, so after this call use only the returned reference, and
    // that only until the next relaunch.
    LevelsData& Relaunch() {
        run.reset();
        run.emplace();
        return *run->data;
    }
    // Builds the stored form of a UTC date: its ticks with bit 62 set. Ticks of valid dates stay
    // below that bit, so adding it is the same as setting it. The 64-bit literal is needed because
    // the shift would not fit an int.
    static std::string PackedText(DateTime utc) { return std::to_string(utc.ticks() + (int64_t{1} << 62)); }

    std::optional<Launch> run{std::in_place};
    LevelsData& data = *run->data;
};

} // namespace

TEST_F(LevelsDataTest, ProgressRisesOnlyWhenTheMissionAtTheProgressIsWon) {
    // Progress is read from Prefs at launch, hence the relaunch after storing it.
    Prefs::SetInt("LevelProgress", 3);
    LevelsData& levels = Relaunch();
    EXPECT_EQ(levels.levelProgress(), 3);
    levels.IncreaseLevelProgress(); // no mission being played
    InterSceneSettings::missionLevelId = 3;
    levels.IncreaseLevelProgress();
    EXPECT_EQ(levels.levelProgress(), 4);
    // Replaying mission 1 while the progress stands at 4 must not raise it.
    InterSceneSettings::missionLevelId = 1;
    levels.IncreaseLevelProgress();
    EXPECT_EQ(levels.levelProgress(), 4);
    EXPECT_EQ(Prefs::GetInt("LevelProgress"), 4);
}

TEST_F(LevelsDataTest, AWonDailyMissionStaysClosedForOneDay) {
    data.SetDailyMissionCoolDown();
    EXPECT_FALSE(data.isDailyMissionOpen());
    // The default of 1 differs from the expected 0, so a missing key would fail here.
    EXPECT_EQ(Prefs::GetInt("IsDailyMissionOpen", 1), 0);
    // One day after the clock's starting time.
    const DateTime end(2025, 1, 2, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Prefs::GetString("DailyMissionCoolDownEnd"), PackedText(end));

    const struct {
        DateTime now;
        TimeSpan left;
        bool open;
    } reads[] = {
        {end - TimeSpan::FromHours(1), TimeSpan::FromHours(1), false},
        {end, TimeSpan::Zero(), true},
        {end + TimeSpan::FromHours(5), TimeSpan::Zero(), true},
    };
    for (const auto& read : reads) {
        clock.Set(read.now);
        EXPECT_EQ(data.dailyMissionCoolDown(), read.left) << read.now.ToIsoString();
        EXPECT_EQ(data.isDailyMissionOpen(), read.open) << read.now.ToIsoString();
    }
    EXPECT_EQ(Prefs::GetInt("IsDailyMissionOpen", 1), 0) << "reading never rewrites the stored flag";
}

TEST_F(LevelsDataTest, ARelaunchDuringTheCooldownKeepsTheSameEnd) {
    data.SetDailyMissionCoolDown();
    clock.Advance(TimeSpan::FromHours(5));
    LevelsData& relaunched = Relaunch();
    EXPECT_FALSE(relaunched.isDailyMissionOpen());
    // 24 hours less the 5 that passed before the relaunch.
    EXPECT_EQ(relaunched.dailyMissionCoolDown(), TimeSpan::FromHours(19));
}

TEST_F(LevelsDataTest, AStaleStoredFlagIsReadFromTheCooldownDateAtLaunch) {
    data.SetDailyMissionCoolDown(); // stores 0 and an end one day ahead
    clock.Advance(TimeSpan::FromHours(25));
    EXPECT_TRUE(Relaunch().isDailyMissionOpen()) << "a 0 left behind by a cooldown that ran out";
    // The stored end has passed by an hour, so the odd flag value cannot close the mission.
    Prefs::SetInt("IsDailyMissionOpen", 7);
    EXPECT_TRUE(Relaunch().isDailyMissionOpen()) << "a value other than 0 and 1";
    // Starts a new cooldown at the advanced time, so that the flag of 1 set next contradicts an
    // end still a day away.
    Relaunch().SetDailyMissionCoolDown();
    Prefs::SetInt("IsDailyMissionOpen", 1);
    EXPECT_FALSE(Relaunch().isDailyMissionOpen()) << "a 1 during a running cooldown";
}

TEST_F(LevelsDataTest, AReopenedDailyMissionStaysOpenAfterARelaunch) {
    data.SetDailyMissionCoolDown();
    data.ResetDailyMissionCoolDown();
    EXPECT_TRUE(data.isDailyMissionOpen());
    // Reopening stores the current time as the end instead of removing the key, so a later launch
    // finds a cooldown that is already over.
    EXPECT_EQ(Prefs::GetString("DailyMissionCoolDownEnd"), PackedText(kStart));
    clock.Advance(TimeSpan::FromMinutes(1));
    LevelsData& relaunched = Relaunch();
    EXPECT_TRUE(relaunched.isDailyMissionOpen());
    EXPECT_EQ(relaunched.dailyMissionCoolDown(), TimeSpan::Zero());
}

TEST_F(LevelsDataTest, AFreshInstallStartsWithTheDailyMissionOpen) {
    EXPECT_TRUE(data.isDailyMissionOpen());
    EXPECT_EQ(data.levelProgress(), 0);
    EXPECT_EQ(data.dailyMissionCoolDown(), TimeSpan::Zero());
    clock.Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(Relaunch().dailyMissionCoolDown(), TimeSpan::Zero());
    // Neither launching nor reading may create the keys; a fresh install stays distinguishable
    // from a finished cooldown.
    EXPECT_FALSE(Prefs::HasKey("DailyMissionCoolDownEnd"));
    EXPECT_FALSE(Prefs::HasKey("IsDailyMissionOpen"));
}

TEST_F(LevelsDataTest, AnUnreadableCooldownEndReadsAsNoEnd) {
    // Parsing takes the whole text or nothing: a word, a trailing space, a negative number, a
    // number too large for 64 bits and an exponent form are all refused. Each falls back to no
    // cooldown and logs the text as stored.
    for (const char* text : {"soon", "637000000000000000 ", "-5", "99999999999999999999", "4.6e18"}) {
        Prefs::SetString("DailyMissionCoolDownEnd", text);
        LevelsData& relaunched = Relaunch();
        EXPECT_EQ(relaunched.dailyMissionCoolDown(), TimeSpan::Zero()) << text;
        EXPECT_TRUE(relaunched.isDailyMissionOpen()) << text;
        EXPECT_TRUE(log.Contains("Daily mission cooldown end \"" + std::string(text) +
                                 "\" is not a packed date, reading as no end"))
            << text;
    }
}

TEST_F(LevelsDataTest, AClockSetBackwardsNeverShowsMoreThanADay) {
    data.SetDailyMissionCoolDown();
    clock.Set(kStart - TimeSpan::FromDays(3));
    // The stored end is now four days away. The time left is capped at one day and the end is
    // rewritten to match, to the new time plus a day, which is two days before the start.
    EXPECT_EQ(data.dailyMissionCoolDown(), TimeSpan::FromDays(1));
    EXPECT_FALSE(data.isDailyMissionOpen());
    EXPECT_EQ(Prefs::GetString("DailyMissionCoolDownEnd"), PackedText(kStart - TimeSpan::FromDays(2)));
    clock.Advance(TimeSpan::FromDays(1));
    // The clock has reached the rewritten end, which shows that the relaunch read the corrected
    // date and not the original one.
    EXPECT_EQ(Relaunch().dailyMissionCoolDown(), TimeSpan::Zero());
}

TEST_F(LevelsDataTest, OutOfRangeStoredValuesReadAsTheirDefaultsWithOneLineEach) {
    Prefs::SetInt("LevelProgress", -4);
    Prefs::SetInt("IsDailyMissionOpen", 2);
    Prefs::SetInt("DailyMissionCoolDownEnd", 3); // an int where a text belongs reads as absent
    LevelsData& relaunched = Relaunch();
    EXPECT_EQ(relaunched.levelProgress(), 0);
    EXPECT_TRUE(relaunched.isDailyMissionOpen());
    // The whole log is compared, so the int stored under the date key must not add a third line.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Stored level progress -4 is negative, using 0",
                                        "Stored daily mission flag 2 is neither 0 nor 1, using 1"}));
}

TEST_F(LevelsDataTest, OneLevelDataLivesForTheRunAndLaterCopiesRemoveThemselves) {
    EXPECT_EQ(LevelsData::instance(), &data);
    // The object moves itself out of its first scene into the engine's survivors.
    EXPECT_EQ(data.gameObject().scene(), &run->engine.survivors());
    auto& copy = engine::GameObject::Create("Copy");
    copy.AddComponent<LevelsData>();
    // Removal takes effect during a frame, so the copy can be looked up as gone only afterwards.
    run->engine.RunFrames(1);
    EXPECT_EQ(LevelsData::instance(), &data);
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
    engine::Destroy(data.gameObject());
    run->engine.RunFrames(1);
    // The instance pointer is cleared with its object. From here on data refers to a destroyed
    // component and must not be used.
    EXPECT_EQ(LevelsData::instance(), nullptr);
}

TEST_F(LevelsDataTest, CountsComeFromTheLevelListsAsset) {
    EXPECT_EQ(data.missionLevelsCount(), 0);
    // The three lists have different lengths, 1, 3 and 2, so reading the wrong one would show.
    // Null entries are enough because only the sizes are counted.
    const Management::LevelsHandler lists{{nullptr}, {nullptr, nullptr, nullptr}, {nullptr, nullptr}};
    data.levels = &lists;
    EXPECT_EQ(data.missionLevelsCount(), 3);
    EXPECT_EQ(data.dailyLevelsCount(), 2);
    // The lists are local to this test and end before the level data does, so the pointer is taken
    // back first.
    data.levels = nullptr;
}

TEST_F(LevelsDataTest, ClearingTheChoiceLogsEvenWhenNothingWasChosen) {
    InterSceneSettings::Clear();
    EXPECT_EQ(log.Count("Clearing interSceneSettings"), 1);
    InterSceneSettings::sandBoxLevelId = 2;
    // Zero is a real level id, so a choice of level 0 has to count as playing.
    InterSceneSettings::dailyLevelId = 0;
    EXPECT_TRUE(InterSceneSettings::isPlayingSandBox());
    EXPECT_TRUE(InterSceneSettings::isPlayingDaily());
    EXPECT_FALSE(InterSceneSettings::isPlayingMission());
    InterSceneSettings::Clear();
    EXPECT_FALSE(InterSceneSettings::isPlayingSandBox() || InterSceneSettings::isPlayingDaily());
}

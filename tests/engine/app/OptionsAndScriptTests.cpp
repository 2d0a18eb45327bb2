/*
 * Tests the two ways a run is steered from outside: command line options and step scripts.
 * ParseAppOption fills an AppOptions one option at a time and leaves unknown ones to the game.
 * ScriptRunner parses a script into steps, then Tick plays them against a ScriptHost until one has
 * to wait, one fails or the script ends. Fake hosts record the input and give fixed answers, so
 * steps can be checked without a scene, and the time handed to Tick takes the place of a real
 * clock.
 */
#include "engine/app/AppOptions.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/DateTime.h"
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace engine;

namespace {
// Parses the engine's options the way a game's command line hands them over, one at a time.
std::string ParseAll(const std::vector<std::string>& args, AppOptions& options) {
    std::string error;
    // ParseAppOption takes i by reference and moves it over the values it uses: after "--frames
    // 120" the loop's own ++i lands on the next option. The first error ends the loop.
    for (size_t i = 0; i < args.size() && error.empty(); ++i)
        if (!ParseAppOption(args, i, options, error))
            return "not an engine option: " + args[i];
    return error;
}
} // namespace

TEST(Options, GoodOptionsParseAndBadOnesGiveAMessage) {
    AppOptions good;
    EXPECT_EQ(ParseAll({"--headless", "--frames", "120", "--seconds", "2.5", "--data-dir", "/tmp/x", "--size",
                        "800x600"},
                       good),
              "");
    EXPECT_TRUE(good.headless);
    EXPECT_EQ(good.frames, 120);
    EXPECT_DOUBLE_EQ(*good.seconds, 2.5);
    EXPECT_EQ(good.dataDir, "/tmp/x");
    EXPECT_EQ(good.width, 800);

    // In turn: a missing value, a word, a negative count, a number that is not finite, a size that
    // is too small, and two empty paths.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "ten"}, {"--frames", "-1"}, {"--seconds", "nan"},
        {"--size", "10x10"}, {"--data-dir", ""},  {"--script", ""},
    };
    for (auto& args : bad) {
        AppOptions options;
        EXPECT_FALSE(ParseAll(args, options).empty()) << args[0];
    }
}

TEST(Options, TheGamesOwnOptionsAreLeftToTheGame) {
    AppOptions options;
    std::string error;
    const std::vector<std::vector<std::string>> gameOptions = {{"--demo"}, {"--ads", "ok"}, {"--bogus"}};
    for (const auto& args : gameOptions) {
        size_t i = 0;
        EXPECT_FALSE(ParseAppOption(args, i, options, error)) << args[0];
        // With i unmoved and no error set, the caller can offer the same argument to the game's
        // own parser.
        EXPECT_EQ(i, 0u);
        EXPECT_TRUE(error.empty());
    }
}

namespace {
// Stands in for the running game. Input steps are written to events in order, and questions are
// answered from prefs, scene or fixed names, so a test controls what the script sees.
struct FakeHost : ScriptHost {
    std::vector<std::string> events;
    std::map<std::string, std::string> prefs;
    int scene = 0;
    bool Tap(const std::string& n) override {
        events.push_back("tap " + n);
        return n != "Missing";
    }
    bool IsShown(const std::string& n) override { return n == "WinMenu"; }
    void Key(const std::string& k, bool down) override { events.push_back(k + (down ? " down" : " up")); }
    void Joystick(float x, float y) override {
        // Fractions are cut off and the two numbers are joined without a gap, so (1, 0) is
        // recorded as "stick 10".
        events.push_back("stick " + std::to_string(int(x)) + std::to_string(int(y)));
    }
    void Look(float, float) override {}
    bool Drag(const std::string&, float, float) override { return true; }
    bool Screenshot(const std::filesystem::path&) override { return true; }
    int ActiveScene() override { return scene; }
    std::optional<std::string> PrefText(const std::string& key) override {
        auto it = prefs.find(key);
        // A key that was never stored gives nullopt, which keeps it apart from a stored empty
        // text.
        return it == prefs.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::string> TextOf(const std::string& n) override {
        return n == "Score" ? std::optional<std::string>("Score: 3") : std::nullopt;
    }
    std::optional<Vector2> ScreenFractionOf(const std::string& n) override {
        return n == "Card" ? std::optional(Vector2{0.5f, 0.46f}) : std::nullopt;
    }
    bool SetPref(const std::string& key, const std::string& kind, const std::string& value) override {
        // Stored before the kind is judged, so a "blob" is recorded as well even though the step
        // is told it failed.
        prefs[key] = kind + ":" + value;
        return kind != "blob";
    }
};
} // namespace

TEST(Script, StepsWaitInUnscaledSecondsAndExpectationsPass) {
    // The final "wait 100" would keep the runner in Running, so a Passed result also shows that
    // quit ends the script there.
    auto runner = ScriptRunner::FromText("# demo\nhold W 0.5\nwait-scene 1\ntap Play  # comment\n"
                                         "expect-shown WinMenu\nexpect-pref Tutorial 1\nquit\nwait 100\n");
    ASSERT_TRUE(runner.error().empty()) << runner.error();
    FakeHost host;
    host.prefs["Tutorial"] = "1";
    double t = 0;
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Running);
    t += 0.6;
    // At 0.6 s the 0.5 s hold is over and W goes up; the same tick moves on to wait-scene and
    // stops there, as the host is still in scene 0.
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Running) << "waiting for scene 1";
    host.scene = 1;
    // The time has not moved since the last tick. The scene change alone lets the remaining steps
    // run, all within this one tick.
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Passed);
    EXPECT_EQ(host.events, (std::vector<std::string>{"W down", "W up", "tap Play"}));
}

TEST(Script, TheClockStepMovesTheUtcClockOnAndTheSeedStepFixesTheDraws) {
    const engine::DateTime start(2027, 1, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    // While this object lives, UtcClock::Now() answers with its time, so the result does not
    // depend on the day the test runs.
    engine::FixedUtcClock clock(start);
    FakeHost host;
    auto runner = ScriptRunner::FromText("advance-clock 25\nseed 7\n");
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Passed);
    // 25 hours rather than a few, so the clock also crosses midnight: 1 January 10:00 becomes 2
    // January 11:00.
    EXPECT_EQ(engine::UtcClock::Now(), start.AddHours(25));
    // Drawn right after the script seeded with 7. Seeding with 7 by hand and drawing from the same
    // range must give the same number.
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    for (const char* bad : {"advance-clock -1\n", "seed 1.5\n", "seed many\n"})
        EXPECT_EQ(ScriptRunner::FromText(bad).Tick(host, 0), ScriptRunner::Status::Failed) << bad;
}

TEST(Script, AFailedStepNamesItsLineAndWhatWasSeen) {
    FakeHost host;
    auto runner = ScriptRunner::FromText("wait 0\ntap Missing\n");
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Failed);
    EXPECT_NE(runner.error().find("script line 2"), std::string::npos) << runner.error();

    auto timeout = ScriptRunner::FromText("wait-scene 3\n");
    // The first tick starts the wait at 0 s; the second, at 31 s, is past its time limit while the
    // host is still in scene 0.
    timeout.Tick(host, 0);
    EXPECT_EQ(timeout.Tick(host, 31), ScriptRunner::Status::Failed);

    // An unknown verb, a missing argument and an unclosed quote are reported by FromText itself,
    // before any step has run.
    EXPECT_FALSE(ScriptRunner::FromText("jump 3\n").error().empty());
    EXPECT_FALSE(ScriptRunner::FromText("tap\n").error().empty());
    EXPECT_FALSE(ScriptRunner::FromText("expect-log \"open\n").error().empty());
}

TEST(Script, LabelsAndPlacesOfShownObjectsCanBeExpected) {
    struct Case {
        const char* step;
        ScriptRunner::Status expected;
    };
    // The host shows "Score: 3" and has Card at (0.5, 0.46). A target of 0.47 is 0.01 off and
    // passes; 0.5 is 0.04 off and fails. Hidden has no text at all, which must not pass as an
    // empty one.
    const Case cases[] = {
        {"expect-text Score \"Score: 3\"", ScriptRunner::Status::Passed},
        {"expect-text Score \"Score: 4\"", ScriptRunner::Status::Failed},
        {"expect-text Hidden \"\"", ScriptRunner::Status::Failed},
        {"expect-at Card 0.5 0.47", ScriptRunner::Status::Passed}, // within two hundredths
        {"expect-at Card 0.5 0.5", ScriptRunner::Status::Failed},
        {"expect-at Hidden 0.5 0.5", ScriptRunner::Status::Failed},
        {"expect-at Card left top", ScriptRunner::Status::Failed},
    };
    for (const auto& c : cases) {
        FakeHost host;
        auto runner = ScriptRunner::FromText(std::string(c.step) + "\n");
        // Each step is well formed as far as parsing goes; even "left top" is turned down when the
        // step runs, not here.
        ASSERT_TRUE(runner.error().empty()) << c.step << ": " << runner.error();
        EXPECT_EQ(runner.Tick(host, 0), c.expected) << c.step << ": " << runner.error();
    }
}

TEST(Script, SetPrefHandsKeyKindAndValueToTheHostAndAnUnknownKindFails) {
    FakeHost host;
    auto runner = ScriptRunner::FromText("set-pref Tutorial int 1\nset-pref Note text \"two words\"\n"
                                         "set-pref Bad blob 1\n");
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Failed);
    // The steps before the failing one have already taken effect, and the quoted value arrived as
    // one argument without its quotes.
    EXPECT_EQ(host.prefs["Tutorial"], "int:1");
    EXPECT_EQ(host.prefs["Note"], "text:two words");
    EXPECT_NE(runner.error().find("script line 3 failed"), std::string::npos) << runner.error();
}

TEST(Script, AStepAddedByALayerAboveChecksItsArgumentsAndMayWaitFailOrFinish) {
    // Static because the step's lambda captures nothing, and because the registered verb could
    // still be called after this test has returned.
    static int calls = 0;
    // The 1 is the number of arguments the verb takes; FromText turns down a script that gives it
    // none.
    engine::AddScriptVerb({"ready-after", 1, [](engine::StepContext& c) {
                               ++calls;
                               if (c.args[0] == "never")
                                   return c.Fail("it never is");
                               // While the condition is false the step stays current and is called
                               // again on the next tick. The threshold is this fixed 3; the
                               // script's argument is compared with "never" and otherwise unused.
                               return engine::WaitUntilReached(c, calls >= 3, "not ready");
                           }});
    FakeHost host;
    EXPECT_FALSE(ScriptRunner::FromText("ready-after\n").error().empty()) << "one argument";
    auto runner = ScriptRunner::FromText("ready-after 3\nquit\n");
    ASSERT_TRUE(runner.error().empty()) << runner.error();
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Running);
    EXPECT_EQ(runner.Tick(host, 0.1), ScriptRunner::Status::Running);
    // The third call makes calls 3, so the wait ends and quit follows in the same tick.
    EXPECT_EQ(runner.Tick(host, 0.2), ScriptRunner::Status::Passed);
    EXPECT_EQ(calls, 3);

    auto failing = ScriptRunner::FromText("ready-after never\n");
    EXPECT_EQ(failing.Tick(host, 0), ScriptRunner::Status::Failed);
    EXPECT_NE(failing.error().find("it never is"), std::string::npos) << failing.error();

    // The runs above left calls at 4, which would satisfy the wait at once. From -1000 the two
    // ticks reach only -998, so the time limit is what ends it.
    calls = -1000;
    auto slow = ScriptRunner::FromText("ready-after 3\n");
    slow.Tick(host, 0);
    EXPECT_EQ(slow.Tick(host, 31), ScriptRunner::Status::Failed) << "waits at most 30 s";
    EXPECT_NE(slow.error().find("not ready after 30 s"), std::string::npos) << slow.error();
}

namespace {
// Two crates, one at the origin and one 10 m along x; the camera is nearer the second.
struct SceneHost : FakeHost {
    std::vector<engine::Vector3> crates{{0, 0, 0}, {10, 0, 0}};
    std::optional<engine::Vector3> aimed;
    int CountNamed(const std::string& n) override {
        return n == "Crate" ? static_cast<int>(crates.size()) : 0;
    }
    // Answers with the last crate, which stands for the one nearest the camera.
    std::optional<engine::Vector3> NearestCentre(const std::string& n) override {
        return n == "Crate" ? std::optional(crates.back()) : std::nullopt;
    }
    std::optional<float> DistanceToNearest(const std::string& n, engine::Vector3 p) override {
        if (n != "Crate")
            return std::nullopt;
        return std::min(engine::Vector3::Distance(p, crates[0]), engine::Vector3::Distance(p, crates[1]));
    }
    void AimAt(engine::Vector3 p) override { aimed = p; }
    bool pressed = false;
    // Assigns and returns the same comparison, so pressing any other name fails and also clears an
    // earlier press.
    bool Press(const std::string& n) override { return pressed = n == "ShootButton"; }
    // Reports whether something was held and lets go of it, so a second release in a row fails.
    bool Release() override { return std::exchange(pressed, false); }
};

// Each call makes a new runner but keeps the caller's host, so a press from one script is still
// held in the next. It ticks once at time 0, which suits steps that finish at once.
ScriptRunner::Status Play(SceneHost& host, const std::string& text) {
    auto runner = ScriptRunner::FromText(text);
    EXPECT_TRUE(runner.error().empty()) << runner.error();
    return runner.Tick(host, 0);
}
} // namespace

TEST(Script, SceneStepsCountAimAtAndPlaceNamedObjects) {
    SceneHost host;
    // From (9, 0, 0.5) to the crate at (10, 0, 0) is sqrt(1 + 0.25), about 1.12, which is within
    // 1.2.
    EXPECT_EQ(
        Play(host, "expect-count Crate 2\nexpect-count Barrel 0\naim Crate\nexpect-near Crate 9 0 0.5 1.2\n"),
        ScriptRunner::Status::Passed);
    ASSERT_TRUE(host.aimed);
    EXPECT_FLOAT_EQ(host.aimed->x, 10);
    // The point (5, 0, 0) is 5 m from both crates, well outside 1 m. No Barrel exists, so there is
    // nothing to aim at or measure to.
    for (const char* failing : {"expect-count Crate 3\n", "aim Barrel\n", "expect-near Crate 5 0 0 1\n",
                                "expect-near Barrel 0 0 0 1\n", "expect-count Crate many\n"})
        EXPECT_EQ(Play(host, failing), ScriptRunner::Status::Failed) << failing;
    EXPECT_FALSE(ScriptRunner::FromText("expect-near Crate 1 2 3\n").error().empty());
}

TEST(Script, APressHoldsTheUIObjectUntilTheRelease) {
    SceneHost host;
    EXPECT_EQ(Play(host, "press ShootButton\n"), ScriptRunner::Status::Passed);
    EXPECT_TRUE(host.pressed);
    EXPECT_EQ(Play(host, "release\n"), ScriptRunner::Status::Passed);
    EXPECT_FALSE(host.pressed);
    // The failed press leaves nothing held, so the release after it has nothing to let go of.
    for (const char* failing : {"press Missing\n", "release\n"})
        EXPECT_EQ(Play(host, failing), ScriptRunner::Status::Failed) << failing;
}

TEST(Script, NumbersThatAreNotFiniteAndScenesThatAreNotWholeFailTheirStepWithAClearMessage) {
    // 1e300 and 1e39 are finite as double but beyond the range of float, about 3.4e38, so they are
    // turned down like inf. 1e30 and 99999999999 do not fit a 32-bit int and cannot be scene
    // indices.
    const struct {
        const char* step;
        const char* seen;
    } cases[] = {
        {"look nan nan", "look wants yaw and pitch degrees"},
        {"look inf 0", "look wants yaw and pitch degrees"},
        {"look 1e300 0", "look wants yaw and pitch degrees"},
        {"joystick nan 0 1", "joystick wants x y seconds"},
        {"drag Card 1e39 0", "drag wants dx dy pixels"},
        {"wait nan", "not a number of seconds"},
        {"wait-scene 1e30", "not a scene index"},
        {"wait-scene 1.5", "not a scene index"},
        {"wait-scene -1", "not a scene index"},
        {"expect-scene 99999999999", "not a scene index"},
    };
    for (const auto& c : cases) {
        FakeHost host;
        auto runner = ScriptRunner::FromText(std::string(c.step) + "\n");
        ASSERT_TRUE(runner.error().empty()) << c.step;
        EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Failed) << c.step;
        EXPECT_NE(runner.error().find(std::string("seen: ") + c.seen), std::string::npos)
            << c.step << ": " << runner.error();
    }
}

TEST(Script, AScriptWithWindowsLineEndsPlaysTheSameSteps) {
    FakeHost host;
    host.prefs["Tutorial"] = "1";
    auto runner = ScriptRunner::FromText("wait-scene 0\r\ntap Play\r\nexpect-pref Tutorial 1\r\nquit\r\n");
    ASSERT_TRUE(runner.error().empty()) << runner.error();
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Passed) << runner.error();
    // A carriage return left on the line would show up here as part of the tapped name.
    EXPECT_EQ(host.events, std::vector<std::string>{"tap Play"});
}

TEST(Script, AScriptPathThatIsAFolderOrMissingIsAnErrorNamingIt) {
    // The temp folder exists but is a directory, which gives the first reason; a name that is not
    // in it gives the second.
    const auto folder = std::filesystem::temp_directory_path();
    const auto missing = folder / "no-such-script-here.script";
    EXPECT_EQ(ScriptRunner::FromFile(folder).error(),
              "cannot read script " + folder.string() + " (not a regular file)");
    EXPECT_EQ(ScriptRunner::FromFile(missing).error(),
              "cannot read script " + missing.string() + " (no such file)");
}

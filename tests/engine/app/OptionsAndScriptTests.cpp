#include "engine/app/AppOptions.h"
#include "engine/app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

TEST(Options, GoodOptionsParseAndBadOnesGiveAMessage) {
    auto good = ParseOptions({"--headless", "--frames", "120", "--seconds", "2.5", "--data-dir", "/tmp/x",
                              "--ads", "nofill", "--size", "800x600"});
    EXPECT_TRUE(good.error.empty()) << good.error;
    EXPECT_TRUE(good.options.headless);
    EXPECT_EQ(good.options.frames, 120);
    EXPECT_DOUBLE_EQ(*good.options.seconds, 2.5);
    EXPECT_EQ(good.options.adsMode, "nofill");
    EXPECT_EQ(good.options.width, 800);

    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},       {"--frames", "ten"}, {"--frames", "-1"}, {"--seconds", "nan"},
        {"--ads", "maybe"}, {"--size", "10x10"}, {"--bogus"},
    };
    for (auto& args : bad)
        EXPECT_FALSE(ParseOptions(args).error.empty()) << args[0];
}

namespace {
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
        events.push_back("stick " + std::to_string(int(x)) + std::to_string(int(y)));
    }
    void Look(float, float) override {}
    bool Drag(const std::string&, float, float) override { return true; }
    bool Screenshot(const std::filesystem::path&) override { return true; }
    int ActiveScene() override { return scene; }
    std::optional<std::string> PrefText(const std::string& key) override {
        auto it = prefs.find(key);
        return it == prefs.end() ? std::nullopt : std::optional(it->second);
    }
};
} // namespace

TEST(Script, StepsWaitInUnscaledSecondsAndExpectationsPass) {
    auto runner = ScriptRunner::FromText("# demo\nhold W 0.5\nwait-scene 1\ntap Play  # comment\n"
                                         "expect-shown WinMenu\nexpect-pref Tutorial 1\nquit\nwait 100\n");
    ASSERT_TRUE(runner.error().empty()) << runner.error();
    FakeHost host;
    host.prefs["Tutorial"] = "1";
    double t = 0;
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Running);
    t += 0.6;
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Running) << "waiting for scene 1";
    host.scene = 1;
    EXPECT_EQ(runner.Tick(host, t), ScriptRunner::Status::Passed);
    EXPECT_EQ(host.events, (std::vector<std::string>{"W down", "W up", "tap Play"}));
}

TEST(Script, AFailedStepNamesItsLineAndWhatWasSeen) {
    FakeHost host;
    auto runner = ScriptRunner::FromText("wait 0\ntap Missing\n");
    EXPECT_EQ(runner.Tick(host, 0), ScriptRunner::Status::Failed);
    EXPECT_NE(runner.error().find("script line 2"), std::string::npos) << runner.error();

    auto timeout = ScriptRunner::FromText("wait-scene 3\n");
    timeout.Tick(host, 0);
    EXPECT_EQ(timeout.Tick(host, 31), ScriptRunner::Status::Failed);

    EXPECT_FALSE(ScriptRunner::FromText("jump 3\n").error().empty());
    EXPECT_FALSE(ScriptRunner::FromText("tap\n").error().empty());
    EXPECT_FALSE(ScriptRunner::FromText("expect-log \"open\n").error().empty());
}

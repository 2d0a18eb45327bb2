#pragma once
// The whole game on a headless engine: the real scenes and templates, the stand-in SDKs in a fresh data
// folder, an in-memory preference store, and an ad screen that closes only when a test presses close.
// Steps run like the main loop: input first, then one 1/60 s frame.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "sdk/ads/HeadlessAdPresenter.h"
#include "sdk/analytics/MemoryAnalyticsSink.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct GameScenario : ::testing::Test {
    GameScenario();
    ~GameScenario() override;

    // "ad_delay" in the remote configuration, in seconds; none: offline (the default 90 applies).
    std::optional<int> remoteAdDelay;

    // Loads the start-up scene and plays until scene `expected` is active.
    void Launch(int expected);
    void Step(int frames = 1);
    // Plays until `done` holds, at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30);
    // Taps a shown UI object by name, as a player would; false when none is shown.
    bool Tap(const std::string& name);
    int activeScene() const;
    // The integer parameter of the latest analytics event with this name (first service), or none.
    std::optional<int> LastParameter(const std::string& event, const std::string& parameter) const;
    int EventCount(const std::string& event) const;

    TempFolder temp{"pocket-game"};
    const std::filesystem::path folder = temp.path();
    engine::MemoryPrefStore prefs;
    engine::LogCapture log;
    sdk::MemoryAnalyticsSink analytics;
    std::shared_ptr<sdk::HeadlessAdPresenter> adScreen = std::make_shared<sdk::HeadlessAdPresenter>(false);
    std::unique_ptr<engine::Engine> engine;
};

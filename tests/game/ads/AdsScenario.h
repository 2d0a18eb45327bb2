#pragma once
// The start-up scene with the analytics service and the ad wrapper with its canvas, played on a headless
// engine with the stand-in SDKs in a fresh data folder; scene 1 holds a second copy of both services.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsCanvas.h"
#include "game/analytics/GameAnalitycs.h"
#include "sdk/SdkConfig.h"
#include "sdk/ads/HeadlessAdPresenter.h"
#include "sdk/analytics/MemoryAnalyticsSink.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AdsScenario : ::testing::Test {
    AdsScenario();
    ~AdsScenario() override;

    // "ad_delay" as the remote-config file writes it (JSON text); none: offline.
    std::optional<std::string> remoteAdDelay = "30";
    sdk::SdkConfig config;
    // Loads the start-up scene and plays until the ad wrapper is set up.
    void StartUp();
    // Plays frames until `done` holds, at most `seconds` of game time; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds = 120);

    AdMediation& ads() const { return *AdMediation::instance(); }
    AdsCanvas& canvas() const { return *ads().canvas(); }
    bool timerShown() const { return canvas().timerPanel()->activeSelf(); }
    int LinesStartingWith(std::string_view prefix) const;

    TempFolder temp{"pocket-ads"};
    const std::filesystem::path folder = temp.path();
    engine::LogCapture log;
    sdk::MemoryAnalyticsSink analytics;
    std::shared_ptr<sdk::HeadlessAdPresenter> screen = std::make_shared<sdk::HeadlessAdPresenter>();
    std::vector<std::string> heard; // the wrapper's three events, in order
    engine::Engine engine;
};

// A rewarded-ad requester that follows the subscriber protocol with a reward counter.
struct RewardRequester : engine::Behaviour {
    std::vector<std::string>* journal = nullptr;
    int rewards = 0;
    int rewardsAtLastClose = 0;

    void Request();
    void OnReward();
    void OnClose();
    void OnDestroy() override;
};

RewardRequester& MakeRequester(const std::string& name, std::vector<std::string>& journal);

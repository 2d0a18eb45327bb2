/*
 * Drives the real ad screen in an engine with the UI system, tapping buttons by name and counting
 * the close presses that come back. Frames are run between a change and the checks on it.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "sdk/ads/UiAdPresenter.h"

#include <gtest/gtest.h>

namespace {
struct AdScreen : ::testing::Test {
    AdScreen() {
        engine::Log::SetEchoToStderr(false);
        // Input is static, so taps left by an earlier test must be cleared.
        engine::Input::Reset();
        engine.AddSystem<engine::UISystem>();
        screen.onClosePressed = [this] {
            ++closes;
        };
    }
    void Tap(const char* name) {
        // A failed ASSERT leaves only Tap; the calling test carries on.
        ASSERT_TRUE(engine::UISystem::TapNamed(name)) << name << " is not shown";
        for (int i = 0; i < 2; ++i) {
            engine::Input::BeginFrame();
            engine.RunFrames(1);
        }
    }
    bool Shown(const char* name) { return engine::UISystem::FindShown(name) != nullptr; }

    // Declared before the screen, so it is destroyed after it.
    engine::Engine engine;
    sdk::UiAdPresenter screen;
    int closes = 0;
};
} // namespace

TEST_F(AdScreen, AnInterstitialOffersItsCloseButtonOnlyWhenToldAndSurvivesALoad) {
    engine::SceneManager::Register(95, "AdScreenProbe", [] {});
    screen.Show(sdk::AdType::Interstitial);
    engine.RunFrames(1);
    EXPECT_TRUE(Shown("AdScreen"));
    EXPECT_FALSE(Shown("AdCloseButton"));
    EXPECT_FALSE(Shown("AdSkipButton"));
    // Loads a scene while the ad is up; the later tap works only if the close button came through
    // it.
    engine.LoadSceneNow(95);
    screen.OfferClose();
    engine.RunFrames(1);
    Tap("AdCloseButton");
    EXPECT_EQ(closes, 1);
    screen.Hide();
    engine.RunFrames(1);
    EXPECT_FALSE(Shown("AdScreen"));
}

TEST_F(AdScreen, ARewardedAdCanBeLeftEarlyWithTheSkipButton) {
    screen.Show(sdk::AdType::Rewarded);
    engine.RunFrames(1);
    EXPECT_TRUE(Shown("AdSkipButton"));
    Tap("AdSkipButton");
    EXPECT_EQ(closes, 1);
    // The skip press was only counted, so the screen is still up and can go on to offer close.
    screen.OfferClose();
    engine.RunFrames(1);
    EXPECT_FALSE(Shown("AdSkipButton")) << "once the ad is watched, close replaces skip";
    EXPECT_TRUE(Shown("AdCloseButton"));
}

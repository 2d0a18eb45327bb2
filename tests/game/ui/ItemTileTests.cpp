/*
 * Checks the item tile with its lock, countdown and selection scale, then the countdown text
 * format, a category tab and a standalone timer. Tiles are instantiated from a template built in
 * code, and the tests drive them by running engine frames, which advance both the countdowns and
 * the tweens. Results are read from the tile's own objects: the text, the active flags and the
 * local scale.
 */
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/CategorieButton.h"
#include "game/ui/CountdownText.h"
#include "game/ui/ItemButton.h"
#include "game/ui/UITimer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using UI::ItemButton;

// A tile template: the tile with its name, timer badge and lock image.
void Tile(engine::GameObject& root) {
    auto& tile = root.AddComponent<ItemButton>();
    tile._button = &root.AddComponent<engine::Button>();
    tile._selectedScale = 1.5f;
    auto& name = engine::GameObject::Create("Name", &root.transform());
    tile._name = &name.AddComponent<engine::Text>();
    auto& timer = engine::GameObject::Create("Timer", &root.transform());
    tile._timerText = &timer.AddComponent<engine::Text>();
    tile._timerObject = &timer;
    // The badge starts hidden while the lock below stays active, so a countdown has to show the
    // first and an unlocked item has to hide the second.
    timer.SetActive(false);
    auto& closed = engine::GameObject::Create("Closed", &root.transform());
    tile._closedImage = &closed;
}

struct TileTest : ::testing::Test {
    engine::Engine engine;
    ItemButton* tile = nullptr;

    TileTest() {
        engine::Log::SetEchoToStderr(false);
        // The pop-in and the animated selection are tweens, so they need this system to advance
        // when frames run.
        engine.AddSystem<engine::TweenSystem>();
        auto& tmpl = engine::Template::Register("TestTile", Tile);
        tile = engine::Instantiate(tmpl.Prototype<ItemButton>());
    }
    // Echoing is a static setting that outlives the fixture, so it is switched back on for the
    // tests that follow.
    ~TileTest() override { engine::Log::SetEchoToStderr(true); }

    float scale() const { return tile->transform().localScale().x; }
    bool locked() const { return tile->_closedImage->activeSelf(); }
    bool timerShown() const { return tile->_timerObject->activeSelf(); }
    const std::string& timerText() const { return tile->_timerText->text; }
};

} // namespace

TEST_F(TileTest, SetVisualShowsTheNameAndTheLockOnlyForALockedItem) {
    tile->SetVisual("Crate", nullptr, false);
    EXPECT_EQ(tile->_name->text, "Crate");
    EXPECT_TRUE(locked());
    tile->SetVisual("Crate", nullptr, true);
    EXPECT_FALSE(locked());
}

TEST_F(TileTest, ACountdownReadsMinutesAndSecondsAfterItsFirstFrameAndEndsInTheLock) {
    tile->SetVisual("Rifle", nullptr, true);
    tile->AddTemporaryTimer(65);
    EXPECT_TRUE(timerShown());
    EXPECT_EQ(timerText(), "");
    engine.RunFrames(1);
    EXPECT_EQ(timerText(), "1:4"); // the frame's time comes off before the text is written
    // Each 1/60 s frame takes off its whole milliseconds, 17: 9 ms are left after frame 3823.
    engine.RunFrames(3822);
    EXPECT_TRUE(timerShown());
    EXPECT_EQ(timerText(), "0:0");
    // This frame takes 17 ms from the 9 ms left, so the countdown passes zero, hides the badge and
    // locks a tile that was shown as unlocked.
    engine.RunFrames(1);
    EXPECT_FALSE(timerShown());
    EXPECT_TRUE(locked());
}

TEST_F(TileTest, ACountdownOfZeroOrLessEndsOnTheNextFrame) {
    for (float start : {0.0f, -3.0f}) {
        // Unlocks the tile again on each pass; otherwise the lock left by the first start value
        // would satisfy the check for the second.
        tile->SetVisual("Rifle", nullptr, true);
        tile->AddTemporaryTimer(start);
        engine.RunFrames(1);
        EXPECT_FALSE(timerShown()) << start;
        EXPECT_TRUE(locked()) << start;
    }
}

TEST_F(TileTest, TheCountdownStandsStillWhileGameTimeIsPaused) {
    tile->AddTemporaryTimer(10);
    engine.RunFrames(1);
    const std::string before = timerText();
    engine::Time::SetTimeScale(0);
    // One frame has left 9.983 s, read as "0:9". Five unpaused seconds would bring it to "0:4", so
    // equal text means no game time was taken off.
    engine.RunSeconds(5);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(timerText(), before);
}

TEST_F(TileTest, SelectionWithoutAnimationSetsTheScaleAtOnceAndARepeatChangesNothing) {
    tile->SetSelected(true, false);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    EXPECT_TRUE(tile->isSelected());
    engine.RunFrames(1); // the pop-in starts around the selected scale
    // The tile is already selected, so this call has to return without starting its own animation
    // or stopping the pop-in, which then settles on 1.5 rather than on 1.
    tile->SetSelected(true, true);
    EXPECT_TRUE(engine::Tweens::IsTweening(tile->transform())) << "the pop-in was not stopped";
    engine.RunSeconds(1);
    EXPECT_NEAR(scale(), 1.5f, 1e-4f);
}

TEST_F(TileTest, AnimatedSelectionStopsThePopInAndEndsOnTheTargetScale) {
    // Lets the pop-in get under way first; if it kept running beside the selection tween, both
    // would write the same scale and the end value could be off.
    engine.RunFrames(3); // shaking
    tile->SetSelected(true, true);
    engine.RunSeconds(0.6f);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f);
    tile->SetSelected(false, true);
    engine.RunSeconds(0.6f);
    EXPECT_NEAR(scale(), 1.0f, 1e-3f);
}

TEST_F(TileTest, ADestroyedTileIgnoresSelectionAndTwoAnimatedDestroysAreHarmless) {
    engine::Ref<engine::GameObject> object(&tile->gameObject());
    tile->Destroy(true);
    tile->SetSelected(true, false);
    EXPECT_FALSE(tile->isSelected());
    // No frame has run since the first call, so the tile still exists here. After the half second
    // below it is gone, and only the Ref may be asked about it.
    tile->Destroy(true);
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(object);
}

TEST(CountdownTextTest, ShowsMinutesAndSecondsWithinTheHourWithoutLeadingZeros) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are rounded to milliseconds first and then cut down to whole seconds: 59.9996
    // becomes 60000 ms and reads "1:0", while 0.999 stays 999 ms and reads "0:0". Hours are
    // dropped, so 3723, which is 1 h 2 min 3 s, reads "2:3".
    for (const Case& c : {Case{125, "2:5"}, Case{245, "4:5"}, Case{59.5, "0:59"}, Case{59.9996, "1:0"},
                          Case{0.999, "0:0"}, Case{3723, "2:3"}, Case{3725, "2:5"}, Case{0, "0:0"}})
        EXPECT_EQ(UI::CountdownText(UI::WholeMilliseconds(c.seconds)), c.text) << c.seconds;
}

TEST(CategorieButtonTest, TheSelectedLookShowsTheHighlightAndTheSelectedTitleColour) {
    engine::Engine engine;
    auto& tabObject = engine::GameObject::Create("Tab");
    auto& tab = tabObject.AddComponent<UI::CategorieButton>();
    auto& title = tabObject.AddComponent<engine::Text>();
    auto& highlight = engine::GameObject::Create("Selected", &tabObject.transform());
    tab._title = &title;
    tab._selectedImage = &highlight;
    tab._defaultTitleText = {0.5f, 0.5f, 0.5f, 1};
    tab._selectedTitleText = {1, 0.8f, 0, 1};
    tab.SetSelected(true);
    EXPECT_TRUE(highlight.activeSelf());
    EXPECT_FLOAT_EQ(title.color.g, 0.8f);
    // The second pass deselects a tab that is already deselected, which must leave the same look
    // and not toggle it.
    for (int twice = 0; twice < 2; ++twice) {
        tab.SetSelected(false);
        EXPECT_FALSE(highlight.activeSelf());
        EXPECT_FLOAT_EQ(title.color.g, 0.5f);
    }
}

TEST(UITimerTest, CountsDownInGameTimeAndStopsShowingZero) {
    engine::Engine engine;
    auto& textObject = engine::GameObject::Create("TimerText");
    // The text starts hidden, so SetTime has to show it. The timer sits on a separate, active
    // object.
    textObject.SetActive(false);
    auto& timer = engine::GameObject::Create("Timer").AddComponent<UI::UITimer>();
    timer._timer = &textObject.AddComponent<engine::Text>();
    timer.SetTime(65);
    EXPECT_TRUE(textObject.activeSelf());
    engine.RunFrames(1);
    EXPECT_EQ(timer._timer->text, "1:4");
    engine.RunSeconds(65);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer._timer->text, "0:0");
    timer.SetTime(3725); // a restart after the stop; only the minutes and seconds within the hour show
    // The frame leaves about 3724.98 s, that is 1 h 2 min 4 s, so the text is "2:4".
    engine.RunFrames(1);
    EXPECT_EQ(timer._timer->text, "2:4");
}

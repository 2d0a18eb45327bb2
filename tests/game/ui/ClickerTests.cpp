/*
 * Checks the tap counter, the clip and picture that a tap sets off, and a background whose texture
 * scrolls. A tap is a direct call of the clicker's pointer handler, so no input is simulated; the
 * visualizer's score label is then read back as text. Frames are stepped by hand, so clip time,
 * fading and scrolling are judged by frame counts at 60 frames a second.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickerButton.h"
#include "game/ui/ClickerVisualizer.h"
#include "game/ui/CookieEffect.h"
#include "game/ui/ImageScroller.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

struct ClickerTest : MenuFixture {
    ClickerTest() {
        auto& button = Element("Cookie");
        clicker = &button.gameObject().AddComponent<ClickerButton>();
        auto& panel = Element("ScorePanel");
        panel.gameObject().SetActive(false); // wakes with its label set, as in a scene load
        score = &Element("Score", &panel).gameObject().AddComponent<engine::Text>();
        visualizer = &panel.gameObject().AddComponent<ClickerVisualizer>();
        visualizer->_scoreText = score;
        panel.gameObject().SetActive(true);
    }
    void Tap() { clicker->OnPointerClick({}); }

    ClickerButton* clicker = nullptr;
    engine::Text* score = nullptr;
    ClickerVisualizer* visualizer = nullptr;
};

} // namespace

TEST_F(ClickerTest, TheScoreCountsTapsAndStartsAgainWhenShownAgain) {
    Step();
    EXPECT_EQ(score->text, "Score: 0");
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(score->text, "分数: 3");
    visualizer->gameObject().SetActive(false);
    EXPECT_EQ(score->text, "分数: 3") << "the label keeps its text while hidden";
    visualizer->gameObject().SetActive(true);
    EXPECT_EQ(score->text, "Score: 0");
    // The tap after reopening must give 1, not 4: the count itself has to restart, and a label
    // that merely reads zero would not prove that.
    Tap();
    EXPECT_EQ(score->text, "分数: 1");
}

TEST_F(ClickerTest, ATapRestartsTheClipAndThrowsOutOnePictureEach) {
    auto& clip = clicker->gameObject().AddComponent<engine::ClipPlayer>();
    engine::AnimationClip squash("Squash");
    squash.explicitLength = 1.0f;
    clip.SetClip(std::move(squash));
    clip.playAutomatically = false;
    auto& parent = Element("Effects");
    auto& picture = engine::Template::Register("PictureForTests", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& effect = root.AddComponent<CookieEffect>();
        effect._image = &root.AddComponent<engine::Image>();
    });
    clicker->_effectTemplate = &picture;
    clicker->_parentRectTF = &parent;
    // The fixture created the clicker before this clip player, template and parent were set, so
    // Awake is run by hand once they are in place.
    clicker->Awake();
    Step();
    Tap();
    Step(20);
    // 20 frames put the one-second clip near 0.33 s. The two taps that follow run no frame, so a
    // lower time has to come from a restart.
    const float halfway = clip.time();
    Tap();
    Tap();
    EXPECT_LT(clip.time(), halfway);
    EXPECT_EQ(parent.transform().childCount(), 3);
}

TEST_F(ClickerTest, APictureStartingOnTheAxisOnlyFadesAndOneThatNeverFadesStays) {
    auto make = [this](float fade) -> CookieEffect& {
        auto& rt = Element("Picture");
        auto& image = rt.gameObject().AddComponent<engine::Image>();
        // The object is inactive while the effect is added and its fields are set, so it wakes
        // with this range and fade speed.
        rt.gameObject().SetActive(false);
        auto& effect = rt.gameObject().AddComponent<CookieEffect>();
        effect._image = &image;
        effect._spawnRange = {0, 0}; // starts at the parent's centre: no direction to fly
        effect._fadeSpeed = fade;
        rt.gameObject().SetActive(true);
        return effect;
    };
    auto& still = make(0.5f);
    // The Ref turns false once the object is destroyed, while the plain reference may not be used
    // after that, so the last check goes through the Ref.
    engine::Ref<engine::GameObject> fading = &still.gameObject();
    auto& forever = make(0.0f);
    Step(60);
    ASSERT_TRUE(fading);
    EXPECT_EQ(still.transform().localPosition().x, 0);
    EXPECT_NEAR(still._image->color.a, 0.5f, 0.02f);
    // 130 frames altogether are about 2.17 s, just past the 2 s the fade needs.
    Step(70);
    EXPECT_FALSE(fading) << "gone once fully faded (2 s at 0.5 per second)";
    EXPECT_FLOAT_EQ(forever._image->color.a, 1.0f);
}

TEST_F(ClickerTest, ABackgroundScrollingOnlyUpwardsMovesOnlyTheTextureY) {
    auto& background = Element("Background");
    auto& image = background.gameObject().AddComponent<engine::RawImage>();
    auto& scroller = background.gameObject().AddComponent<ImageScroller>();
    scroller._scrollSpeed = 0.3f;
    scroller._xDirection = 0;
    scroller._yDirection = 1;
    Step(60);
    EXPECT_FLOAT_EQ(image.uvRect.x, 0);
    EXPECT_NEAR(image.uvRect.y, 0.3f, 0.01f);
    EXPECT_FLOAT_EQ(image.uvRect.width, 1);
}

/*
 * Moves a strip of menu buttons by hand or by its own glide and checks which button is selected,
 * how the strip settles and how the buttons scale. The carousel compares the strip's x with the
 * positions that centre each button, selects the nearest and, unless the player is scrolling,
 * glides there. Tests set the strip's position, step some frames and read back the position,
 * selection and scale. A last test covers screen transitions, which share the menu fixture but not
 * the carousel.
 */
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/MenuAnimationTransition.h"
#include "game/ui/MenuButton.h"
#include "game/ui/MenuButtonsScroll.h"
#include "tests/game/ui/MenuFixture.h"

#include <vector>

namespace {

// A strip of three carousel buttons resting at x = -600, 0 and 600, so the strip positions that centre
// them are 600, 0 and -600.
struct CarouselTest : MenuFixture {
    CarouselTest() {
        // Built inactive, so the components wake with their scene data set, as in a scene load.
        auto& viewport = Element("Carousel");
        viewport.gameObject().SetActive(false);
        strip = &Element("Strip", &viewport);
        for (int i = 0; i < 3; ++i) {
            auto& rt = Element("Button" + std::to_string(i), strip);
            rt.anchoredPosition = {-600.0f + 600.0f * i, 0};
            rt.gameObject().AddComponent<engine::Image>();
            rt.gameObject().AddComponent<engine::Button>();
            auto& button = rt.gameObject().AddComponent<UI::MenuButton>();
            button._defaultScale = 1.0f;
            button._selectedScale = 1.2f;
            button._changeScaleDuration = 0.4f;
            buttons.push_back(&button);
        }
        carousel = &viewport.gameObject().AddComponent<UI::MenuButtonsScroll>();
        carousel->_contentRTF = strip;
        carousel->_snapSpeed = 15.0f;
        viewport.gameObject().SetActive(true);
        ui.UpdateLayout(); // the pass a scene load runs before the first Start
    }
    float stripX() const { return strip->anchoredPosition.x; }
    float ScaleOf(int i) const { return buttons[i]->transform().localScale().x; }

    engine::RectTransform* strip = nullptr;
    std::vector<UI::MenuButton*> buttons;
    UI::MenuButtonsScroll* carousel = nullptr;
};

} // namespace

TEST_F(CarouselTest, AStripHalfwayBetweenTwoButtonsSelectsTheLaterOne) {
    // 300 is equally far from 600, which centres button 0, and from 0, which centres button 1. The
    // tie goes to the higher index.
    strip->anchoredPosition = {300, 0};
    carousel->SetIsScrolling(true);
    Step(2);
    EXPECT_EQ(carousel->nearestButtonId(), 1);
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_FLOAT_EQ(stripX(), 300) << "no glide while the player drags";
}

TEST_F(CarouselTest, AStripRestingOnTheFirstButtonSelectsNothingUntilItMoves) {
    // The strip is exactly where button 0 is centred, so there is nothing to glide, and half a
    // second of frames starts no selection or tween.
    strip->anchoredPosition = {600, 0};
    Step(30);
    for (auto* button : buttons)
        EXPECT_FALSE(button->isSelected());
    EXPECT_FALSE(engine::Tweens::IsTweening(buttons[0]->transform()));
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
}

TEST_F(CarouselTest, TheStripGlidesToTheNearestButtonWithoutOvershoot) {
    strip->anchoredPosition = {-400, 0}; // nearest: the third button, centred at -600
    Step();
    float last = stripX();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // Each frame may move the strip further left but not back, and not past -600. The small
        // margin allows for float rounding.
        EXPECT_LE(stripX(), last + 1e-3f);
        EXPECT_GE(stripX(), -600.0f - 1e-3f);
        last = stripX();
    }
    EXPECT_NEAR(stripX(), -600, 0.5f);
    EXPECT_EQ(carousel->nearestButtonId(), 2);
}

TEST_F(CarouselTest, AFastSnapLandsOnTheButtonInOneFrame) {
    carousel->_snapSpeed = 60; // 60 x 1/60 s = 1
    // The strip is 250 from the third button's position and 350 from the second's. With a factor
    // of 1 the glide covers the whole distance in one frame.
    strip->anchoredPosition = {-350, 0};
    Step(2);
    EXPECT_FLOAT_EQ(stripX(), -600);
}

TEST_F(CarouselTest, AfterADragTheStripGlidesToTheButtonSelectedWhenItEnded) {
    strip->anchoredPosition = {0, 0};
    Step();
    carousel->SetIsScrolling(true);
    // 450 is 150 from the first button's position and 450 from the second's, so the first becomes
    // the nearest.
    strip->anchoredPosition = {450, 0}; // dragged most of the way to the first button
    Step(10);
    EXPECT_EQ(carousel->nearestButtonId(), 0) << "the selection follows the strip during the drag";
    EXPECT_FLOAT_EQ(stripX(), 450);
    carousel->SetIsScrolling(false);
    // Without the scrolling flag the glide resumes, and it goes on to 600 instead of returning to
    // where the drag began.
    Step(120);
    EXPECT_NEAR(stripX(), 600, 0.5f);
}

TEST_F(CarouselTest, ATapDuringTheSelectTweenBouncesBackToTheSelectedScale) {
    strip->anchoredPosition = {0, 0};
    Step(3); // button 1 selected, its elastic tween under way
    ASSERT_TRUE(engine::Tweens::IsTweening(buttons[1]->transform()));
    // Invokes the click directly, so no pointer input is needed.
    buttons[1]->GetComponent<engine::Button>()->onClick.Invoke();
    Step(3);
    EXPECT_LT(ScaleOf(1), 1.2f) << "pressed down";
    Step(30);
    EXPECT_FALSE(engine::Tweens::IsTweening(buttons[1]->transform()));
    // The tap lands while the scale is still changing. The bounce must end at the selected scale
    // of 1.2, not at whatever scale the button had when tapped.
    EXPECT_NEAR(ScaleOf(1), 1.2f, 1e-4f);
}

TEST_F(CarouselTest, ASecondScreenTransitionBeforeTheFirstEndsIsIgnored) {
    auto& root = Element("Menu").gameObject();
    auto& player = root.AddComponent<engine::AnimationPlayer>();
    for (const char* state : {"ShowA", "ShowB"}) {
        engine::AnimationClip clip(state);
        clip.explicitLength = 0.25f;
        // The event at the clip's end tells the transition that it is over, so that it accepts the
        // next request.
        clip.AddEndEvent("OnAnimEnd");
        player.AddState(state, std::move(clip));
    }
    auto& transition = root.AddComponent<UI::MenuAnimationTransition>();
    Step();
    transition.PlayAnim("ShowB");
    transition.PlayAnim("ShowA");
    EXPECT_EQ(player.currentState(), "ShowB");
    // Thirty frames are half a second, twice the clip's 0.25 s, so the first transition has ended.
    Step(30);
    EXPECT_FALSE(transition.isTransitioning());
    transition.PlayAnim("ShowA");
    EXPECT_EQ(player.currentState(), "ShowA");
}

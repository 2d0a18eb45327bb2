#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlRig.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/TouchButton.h"

#include <gtest/gtest.h>

using namespace engine;
using kit::ControlRig;
using kit::SceneHub;

namespace {
struct Counter : Behaviour {
    int touches = 0;
    void OnTouch() { ++touches; }
};

struct ControlsTest : ::testing::Test {
    Engine engine;
    GameObject& playerObject = GameObject::Create("Player");
    kit::CharacterController& player = playerObject.AddComponent<kit::CharacterController>();
    ControlRig* rig = nullptr;
    Counter& counter = GameObject::Create("counter").AddComponent<Counter>();

    void SetUp() override {
        Log::SetEchoToStderr(false);
        Input::Reset();
        engine.AddSystem<UISystem>();
        playerObject.SetTag("Player");
        GameObject::Create("Hub").AddComponent<SceneHub>();
        rig = &ControlRig::Create();
        Step(1);
    }
    void TearDown() override { Input::Reset(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            engine.RunFrames(1);
        }
    }
};
} // namespace

TEST_F(ControlsTest, TheHubFindsThePlayerAndTheRigShowsTheTouchControls) {
    EXPECT_EQ(SceneHub::playerInstance.get(), &player);
    EXPECT_TRUE(SceneHub::isMobile) << "a desktop simulates the touch device by default";
    for (const char* name : {"Joystick", "JumpButton", "ShootButton", "EnterVehicleButton"})
        EXPECT_NE(UISystem::FindShown(name), nullptr) << name;
    EXPECT_EQ(UISystem::FindShown("GasButton"), nullptr) << "car controls only while driving";
}

TEST_F(ControlsTest, AButtonRaisesItsTouchEventWhenThePointerGoesDownAndNotWhileDisabled) {
    rig->jumpButton->onTouchDown.Add(&counter, &Counter::OnTouch);
    auto centre = UISystem::ScreenCenter("JumpButton");
    ASSERT_TRUE(centre);
    Input::Push(InputEvent::PointerDown(0, *centre));
    Step(1);
    EXPECT_EQ(counter.touches, 1) << "at the press, before any release";
    EXPECT_TRUE(rig->jumpButton->pressed());
    Input::Push(InputEvent::PointerUp(0, *centre));
    Step(1);
    EXPECT_FALSE(rig->jumpButton->pressed());

    rig->jumpButton->SetEnabled(false);
    UISystem::TapNamed("JumpButton");
    Step(2);
    EXPECT_EQ(counter.touches, 1) << "a disabled button ignores touches";
    rig->jumpButton->SetEnabled(true);
    UISystem::TapNamed("JumpButton");
    Step(2);
    EXPECT_EQ(counter.touches, 2);
}

TEST_F(ControlsTest, TheJoystickMovesThePlayerAndTheKeyboardDrivesTheSameInput) {
    rig->joystick->onTouchDown.Add(&counter, &Counter::OnTouch);
    auto centre = UISystem::ScreenCenter("Joystick");
    ASSERT_TRUE(centre);
    Input::Push(InputEvent::PointerDown(0, *centre));
    Input::Push(InputEvent::PointerMove(0, *centre + Vector2{0, 400}));
    Step(2);
    EXPECT_EQ(counter.touches, 1);
    EXPECT_NEAR(player.moveInput.y, 1.0f, 1e-4f) << "pushed fully forward";
    EXPECT_TRUE(player.runInput);
    Input::Push(InputEvent::PointerUp(0, *centre));
    Step(2);
    EXPECT_EQ(player.moveInput, Vector2{});
    Input::Push(InputEvent::KeyDown(KeyCode::A));
    Step(1);
    EXPECT_EQ(player.moveInput, (Vector2{-1, 0}));
    Input::Push(InputEvent::KeyUp(KeyCode::A));
    Step(1);
}

TEST_F(ControlsTest, WhileTheMenuFlagIsSetTheRigLeavesItsPanelsAlone) {
    player.inMenu = true;
    rig->mobileScreen->SetActive(false); // a menu took the screen
    Step(3);
    EXPECT_FALSE(rig->mobileScreen->activeSelf());
    player.inMenu = false;
    Step(1);
    EXPECT_TRUE(rig->mobileScreen->activeSelf()) << "shown again once the menu is gone";
    SceneHub::isMobile = false;
    Step(1);
    EXPECT_FALSE(rig->mobileScreen->activeSelf()) << "hidden without touch controls";
}

TEST_F(ControlsTest, AKeyRaisesItsControlsTouchEventOnlyWhileTheControlCouldBeTouched) {
    Counter& jumps = GameObject::Create("jumps").AddComponent<Counter>();
    rig->joystick->onTouchDown.Add(&counter, &Counter::OnTouch);
    rig->jumpButton->onTouchDown.Add(&jumps, &Counter::OnTouch);
    auto press = [this](KeyCode key) {
        Input::Push(InputEvent::KeyDown(key));
        Step(1);
        Input::Push(InputEvent::KeyUp(key));
        Step(1);
    };
    press(KeyCode::W);
    EXPECT_EQ(counter.touches, 1) << "a move key stands in for the joystick";
    rig->jumpButton->gameObject().SetActive(false);
    press(KeyCode::Space);
    EXPECT_EQ(jumps.touches, 0) << "the hidden jump button's key does nothing";
    rig->jumpButton->gameObject().SetActive(true);
    press(KeyCode::Space);
    EXPECT_EQ(jumps.touches, 1);
    rig->joystick->SetEnabled(false);
    press(KeyCode::W);
    EXPECT_EQ(counter.touches, 1) << "a disabled joystick hears no key";
    EXPECT_EQ(player.moveInput, Vector2{}) << "released";
}

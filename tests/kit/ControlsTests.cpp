/*
 * Drives the touch controls through whole frames: a test pushes pointer or key events, steps the
 * engine and then looks at the UI, at the player's input fields or at a Counter that listens to
 * touch events. The fixture builds the scene before each test, with the UI system and the hub in
 * place before the rig, and ends with a frame run so that tests start with the controls on screen.
 * Most effects need a Step before they can be checked, while enabling or hiding a control is
 * expected to show at once.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlRig.h"
#include "kit/controls/ItemPanel.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/TouchButton.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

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
    // Members are initialised in the order they are declared, so the engine has to stay above the
    // objects that are created in it, and playerObject above player.
    Engine engine;
    GameObject& playerObject = GameObject::Create("Player");
    kit::CharacterController& player = playerObject.AddComponent<kit::CharacterController>();
    // Null until SetUp, since the rig is created after the UI system and the hub have been added
    // there.
    ControlRig* rig = nullptr;
    Counter& counter = GameObject::Create("counter").AddComponent<Counter>();

    void SetUp() override {
        Log::SetEchoToStderr(false);
        Input::Reset();
        engine.AddSystem<UISystem>();
        // The tag and the character component are both in place before the hub is created and
        // before the first frame, after which the hub must know the player.
        playerObject.SetTag("Player");
        GameObject::Create("Hub").AddComponent<SceneHub>();
        rig = &ControlRig::Create();
        Step(1);
    }
    // The input state is static and outlives the fixture, so a key or pointer that a test leaves
    // down is cleared here as well as in SetUp.
    void TearDown() override { Input::Reset(); }
    // Events are pushed first and then stepped. Input::BeginFrame precedes every engine frame, so
    // Step(2) gives two separate input frames, not one long one.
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

TEST_F(ControlsTest, AButtonRaisesItsTouchEventWhenThePointerGoesDownAndNotWhileDisabledWhenItLooksFaded) {
    rig->jumpButton->onTouchDown.Add(&counter, &Counter::OnTouch);
    auto centre = UISystem::ScreenCenter("JumpButton");
    ASSERT_TRUE(centre);
    Input::Push(InputEvent::PointerDown(0, *centre));
    // The release is not pushed until the count has been checked, so a button that raised its
    // event on release would still show 0 here.
    Step(1);
    EXPECT_EQ(counter.touches, 1) << "at the press, before any release";
    EXPECT_TRUE(rig->jumpButton->pressed());
    Input::Push(InputEvent::PointerUp(0, *centre));
    Step(1);
    EXPECT_FALSE(rig->jumpButton->pressed());

    rig->jumpButton->SetEnabled(false);
    UISystem::TapNamed("JumpButton");
    // The count has to stay at the 1 left by the press above; the same tap after SetEnabled(true)
    // brings it to 2.
    Step(2);
    EXPECT_EQ(counter.touches, 1) << "a disabled button ignores touches";
    kit::TouchButton& jump = *rig->jumpButton;
    ASSERT_NE(jump.icon.get(), nullptr);
    for (auto* layer : {jump.face.get(), jump.rim.get(), jump.icon.get()})
        EXPECT_LT(layer->color.a, 0.5f) << layer->gameObject().name() << " faded while disabled";
    rig->jumpButton->SetEnabled(true);
    // There is no Step since SetEnabled(true), so the colours must come back inside that call, and
    // each layer must return to its own colour, not to a shared one.
    EXPECT_EQ(jump.face->color, jump.normalColor);
    EXPECT_EQ(jump.rim->color, jump.rimColor);
    EXPECT_EQ(jump.icon->color, jump.iconColor);
    UISystem::TapNamed("JumpButton");
    Step(2);
    EXPECT_EQ(counter.touches, 2);
}

TEST_F(ControlsTest, AHeldButtonShowsItsPressDarkerAndSmallerWithAClickAndLetsGoOfItOnRelease) {
    // The fixture has no audio system, so this test adds one, in Null mode, to be able to ask
    // whether the click is playing.
    auto& audio = engine.AddSystem<AudioSystem>(AudioSystem::Mode::Null);
    kit::TouchButton& jump = *rig->jumpButton;
    ASSERT_NE(jump.face.get(), nullptr);
    ASSERT_NE(jump.face->sprite, nullptr) << "a round face";
    ASSERT_NE(UISystem::FindShown("JumpButtonIcon"), nullptr) << "an icon, not a word";
    auto centre = UISystem::ScreenCenter("JumpButton");
    ASSERT_TRUE(centre);
    Input::Push(InputEvent::PointerDown(0, *centre));
    Step(1);
    EXPECT_EQ(jump.face->color, jump.pressedColor);
    // The comparison is exact: one frame after the press the scale must already be the constant,
    // with no easing still under way.
    EXPECT_EQ(jump.transform().localScale().x, kit::TouchButton::kPressedScale);
    EXPECT_TRUE(audio.IsPlaying(*AudioClip::Click()));
    Input::Push(InputEvent::PointerUp(0, *centre));
    Step(1);
    EXPECT_EQ(jump.face->color, jump.normalColor);
    EXPECT_EQ(jump.transform().localScale().x, 1.0f);

    Input::Push(InputEvent::PointerDown(0, *centre));
    Step(1);
    // The pointer is still down and no frame runs between hiding, showing and the checks, so the
    // press must be dropped by the activation change itself and not by a later update or a release
    // event.
    rig->walkPanel->SetActive(false); // hidden while held: no press is left showing
    rig->walkPanel->SetActive(true);
    EXPECT_EQ(jump.face->color, jump.normalColor);
    EXPECT_FALSE(jump.pressed());
}

TEST_F(ControlsTest, TheJoystickMovesThePlayerAndTheKeyboardDrivesTheSameInput) {
    rig->joystick->onTouchDown.Add(&counter, &Counter::OnTouch);
    auto centre = UISystem::ScreenCenter("Joystick");
    ASSERT_TRUE(centre);
    Input::Push(InputEvent::PointerDown(0, *centre));
    // Both events are handled without a frame between the pushes. A drag of 400 must come out as
    // 1, so moveInput is a share of full deflection and is limited, not a distance on the screen.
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
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    // The key must give the same full deflection of 1 as the stick, here to the left.
    EXPECT_EQ(player.moveInput, (Vector2{-1, 0}));
    Input::Push(InputEvent::KeyUp(KeyCode::A));
    Step(1);
}

TEST_F(ControlsTest, WhileTheMenuFlagIsSetTheRigLeavesItsPanelsAlone) {
    player.inMenu = true;
    rig->mobileScreen->SetActive(false); // a menu took the screen
    // Three frames pass with the flag set, so a rig that switched its panels on again in any of
    // them would fail here. Once the flag is cleared, a single frame has to be enough to restore
    // the screen.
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
    // The jump button gets a counter of its own, so that its touches are not mixed up with the
    // joystick's.
    Counter& jumps = GameObject::Create("jumps").AddComponent<Counter>();
    rig->joystick->onTouchDown.Add(&counter, &Counter::OnTouch);
    rig->jumpButton->onTouchDown.Add(&jumps, &Counter::OnTouch);
    // Key down and key up get a frame each, so that pressing the same key again later counts as a
    // new press.
    auto press = [this](KeyCode key) {
        Input::Push(InputEvent::KeyDown(key));
        Step(1);
        Input::Push(InputEvent::KeyUp(key));
        Step(1);
    };
    press(KeyCode::W);
    EXPECT_EQ(counter.touches, 1) << "a move key stands in for the joystick";
    // Hiding the object here and disabling the component further down are two different ways to
    // make a control untouchable, and the key must respect both.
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

TEST_F(ControlsTest, TheItemPanelShowsTheGunInHandWithItsRoundsAndHidesWithAnEmptyHandOrAMenu) {
    auto& heroObject = GameObject::Create("Hero");
    auto& hero = heroObject.AddComponent<kit::CharacterController>();
    // The gun is made a child of the hero before the inventory is added, and is unlocked, so that
    // switch id 0 can select it below.
    auto& gunObject = GameObject::Create("Pistol", &heroObject.transform());
    auto& gun = gunObject.AddComponent<kit::Firearm>();
    gun.itemName = "Pistol";
    gun.displayName = "Old pistol";
    gun.icon = engine::Sprite::Solid("PistolIcon", 40, 40, 40);
    gun.unlocked = true;
    gun.magazineSize = gun.ammoInMagazine = 12;
    gun.ammo = 24;
    auto& inventory = heroObject.AddComponent<kit::Inventory>();
    // The panel is pointed at this hero directly; the fixture's own player has no inventory.
    rig->itemPanel->player = &hero;
    Step(1);
    auto shown = [] {
        return UISystem::FindShown("ItemPanelBody") != nullptr;
    };
    EXPECT_FALSE(shown()) << "nothing in hand";
    ASSERT_TRUE(hero.SwitchRightHand(0));
    Step(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(rig->itemPanel->itemName->text, "Old pistol");
    // Rounds in the magazine come first, then the reserve. One shot takes 12 to 11 and leaves the
    // reserve of 24 alone.
    EXPECT_EQ(rig->itemPanel->ammo->text, "12 / 24");
    gun.Fire();
    Step(1);
    EXPECT_EQ(rig->itemPanel->ammo->text, "11 / 24");
    gun.Reload();
    Step(1);
    EXPECT_EQ(rig->itemPanel->ammo->text, "Reloading");
    // Set while the reload is under way, so the finished reload has to show a full magazine of 12
    // beside the infinity sign in place of a reserve.
    gun.infiniteAmmo = true;
    // Waits a little longer than the reload takes, then the Step below lets the panel show the
    // result.
    engine.RunSeconds(gun.reloadTime + 0.1f);
    Step(1);
    EXPECT_EQ(rig->itemPanel->ammo->text, "12 / \u221e");

    hero.inMenu = true;
    Step(1);
    EXPECT_FALSE(shown()) << "a menu holds the screen";
    hero.inMenu = false;
    gun.icon = nullptr; // an item without an icon stands for empty hands
    Step(1);
    EXPECT_FALSE(shown());
    // The icon is put back so that the panel can be hidden only because of the empty hand, not
    // because the icon is still missing.
    gun.icon = engine::Sprite::Solid("PistolIcon", 40, 40, 40);
    inventory.EmptyRightHand();
    Step(1);
    EXPECT_FALSE(shown());
}

TEST_F(ControlsTest, TheCrosshairMarksTheScreenCentreOnFootWithOrWithoutTouchControlsButNotInAMenu) {
    EXPECT_NE(UISystem::FindShown("Crosshair"), nullptr);
    SceneHub::isMobile = false;
    Step(1);
    EXPECT_NE(UISystem::FindShown("Crosshair"), nullptr) << "desktop play aims at the centre too";
    // isMobile is still false here, so the menu has to hide the crosshair in desktop play.
    player.inMenu = true;
    Step(1);
    EXPECT_EQ(UISystem::FindShown("Crosshair"), nullptr);
    player.inMenu = false;
    SceneHub::isMobile = true;
    Step(1);
    EXPECT_NE(UISystem::FindShown("Crosshair"), nullptr);
}

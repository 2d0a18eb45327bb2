#pragma once
// The player's controls: the on-screen joystick and buttons (shown while SceneHub::isMobile) merged with
// keyboard and mouse, driving the player's CharacterController, Inventory and CameraController, or the Car
// it drives. While the player's inMenu flag is set the rig leaves its panels as they are.
// Keys: WASD move (gas, brake, left, right in a car), Shift run, Space jump, E enter or leave a car,
// left mouse use (desktop mode), mouse movement looks (desktop mode); with touch controls the mouse acts as
// a finger. Items are chosen by the game (its menus), not by the rig. While the touch controls are in use a
// key stands in for its control: it raises the control's touch event, and Space and E act only while their
// button could be touched (shown and enabled).
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace kit {

class Car;
class CharacterController;
class ItemPanel;
class Joystick;
class LookArea;
class TouchButton;

class ControlRig : public engine::Behaviour {
public:
    // Builds the standard rig on a new screen canvas: "MobileScreen" with "LookArea", "WalkControls"
    // ("Joystick", "JumpButton", "ShootButton"), "DriveControls"
    // ("GasButton", "BrakeButton", "LeftButton", "RightButton") and "EnterVehicleButton", each round with
    // an icon; and, outside the touch controls, the "ItemPanel" of the item in hand and the interaction
    // message "InteractionMessage", shown while the player stands where it can get into a car.
    static ControlRig& Create();

    static constexpr const char* kEnterCarMessage = "Press E or tap the car button to drive";

    engine::Ref<engine::GameObject> mobileScreen;
    engine::Ref<engine::GameObject> walkPanel;
    engine::Ref<engine::GameObject> drivePanel;
    engine::Ref<Joystick> joystick;
    engine::Ref<LookArea> lookArea;
    engine::Ref<TouchButton> jumpButton, shootButton, enterVehicleButton;
    engine::Ref<TouchButton> gasButton, brakeButton, leftButton, rightButton;
    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::GameObject> interactionMessage;
    engine::Ref<engine::GameObject> crosshair; // shown on foot, outside menus

    // The controlled character; SceneHub::playerInstance when none is set.
    engine::Ref<CharacterController> player;

    float touchLookScale = 0.08f; // look input per pixel dragged on the look area
    float mouseLookScale = 0.08f; // look input per pixel of mouse movement
    float runThreshold = 0.9f;    // joystick push at which the character runs

    void Update() override;

private:
    CharacterController* Player() const;
    void UpdatePanels(const CharacterController* character);
    void UpdateMessage(const CharacterController* character);
    void UpdateCrosshair(const CharacterController* character);
    void DriveCharacter(CharacterController& character);
    void DriveCar(Car& car);
    void ToggleCar(CharacterController& character);
    engine::Vector2 LookInput() const;
    // The key went down this frame and may act for `button` (see the header comment).
    static bool KeyFor(TouchButton* button, engine::KeyCode key);

    bool _useHeld = false;
};

} // namespace kit

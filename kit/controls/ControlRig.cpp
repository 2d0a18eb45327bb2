/*
 * Builds the control canvas and, each frame, turns touch, keyboard and mouse into input for one
 * character or the car it drives. Update first brings the panels, message and reticle in line with
 * the character's state, then feeds either the car or the character, then handles entering and
 * leaving, and last adds to the camera's look input. Movement and pedals are passed on as states
 * read afresh each frame, while jumping, using and changing cars react to a press. KeyFor is the
 * shared gate that decides whether a key press counts in the current control mode.
 */
#include "kit/controls/ControlRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlIcons.h"
#include "kit/controls/ItemPanel.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/LookArea.h"
#include "kit/controls/TouchButton.h"
#include "kit/items/Inventory.h"
#include "kit/vehicles/Car.h"

namespace kit {

using engine::Input;
using engine::KeyCode;
using engine::RectTransform;
using engine::Vector2;

ControlRig& ControlRig::Create() {
    auto& canvas = engine::Canvas::Create("ControlCanvas", 10);
    auto& root = *canvas.rectTransform();
    auto& screen = RectTransform::Create("MobileScreen", &root);
    screen.Stretch();
    auto& look = RectTransform::Create("LookArea", &screen);
    look.Stretch();
    // Fully transparent, so the area adds nothing to the picture. Its raycastTarget is left alone,
    // where the message and reticle below switch theirs off.
    look.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0};
    auto& walk = RectTransform::Create("WalkControls", &screen);
    walk.Stretch();
    auto& drive = RectTransform::Create("DriveControls", &screen);
    drive.Stretch();

    // The rig sits on the canvas, not on the screen object that UpdatePanels switches off, so
    // hiding the touch controls does not deactivate the rig's own object.
    auto& rig = canvas.gameObject().AddComponent<ControlRig>();
    rig.mobileScreen = &screen.gameObject();
    rig.walkPanel = &walk.gameObject();
    rig.drivePanel = &drive.gameObject();
    rig.lookArea = &look.gameObject().AddComponent<LookArea>();
    rig.joystick = &Joystick::Create("Joystick", walk, {0, 0}, {260, 260});
    namespace icons = ControlIcons;
    rig.jumpButton = &TouchButton::Create("JumpButton", walk, {1, 0}, {-180, 180}, 160, icons::Jump());
    rig.shootButton = &TouchButton::Create("ShootButton", walk, {1, 0}, {-380, 300}, 180, icons::Use());
    // Gas has the same anchor, offset and size as jump. They can share the spot because
    // UpdatePanels shows the walk and drive panels in turn.
    rig.gasButton = &TouchButton::Create("GasButton", drive, {1, 0}, {-180, 180}, 160, icons::Gas());
    rig.brakeButton = &TouchButton::Create("BrakeButton", drive, {1, 0}, {-380, 180}, 160, icons::Brake());
    rig.leftButton = &TouchButton::Create("LeftButton", drive, {0, 0}, {180, 180}, 160, icons::Left());
    rig.rightButton = &TouchButton::Create("RightButton", drive, {0, 0}, {380, 180}, 160, icons::Right());
    // A child of the screen and not of either panel, since the same button is used on foot to get
    // in and at the wheel to get out.
    rig.enterVehicleButton =
        &TouchButton::Create("EnterVehicleButton", screen, {1, 0.5f}, {-140, 0}, 130, icons::Car());
    rig.itemPanel = &ItemPanel::Create(root); // shown with desktop controls too

    // On the canvas itself, so it shows with or without the touch controls.
    auto& message = RectTransform::Create("InteractionMessage", &root);
    message.SetAnchor({0.5f, 0}, {900, 70}, {0, 330});
    message.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0.45f};
    auto& messageText = RectTransform::Create("InteractionMessageText", &message);
    messageText.Stretch();
    auto& text = messageText.gameObject().AddComponent<engine::Text>();
    text.text = kEnterCarMessage;
    text.fontSize = 34;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    // Neither the text nor its background is a raycast target, so the message does not take
    // touches meant for the controls.
    message.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    message.gameObject().SetActive(false);
    rig.interactionMessage = &message.gameObject();

    // The screen centre is where shots, throws and the tool book aim; the reticle marks it on foot.
    auto& reticle = RectTransform::Create("Crosshair", &root);
    reticle.SetAnchor({0.5f, 0.5f}, {56, 56}, {0, 0});
    // The edge is made first so that the light mark lies over it.
    for (bool edge : {true, false}) {
        auto& mark = RectTransform::Create(edge ? "CrosshairEdge" : "CrosshairMark", &reticle);
        mark.Stretch();
        auto& image = mark.gameObject().AddComponent<engine::Image>();
        image.sprite = edge ? ControlIcons::ReticleEdge() : ControlIcons::Reticle();
        image.color = edge ? engine::Color{0, 0, 0, 0.45f} : engine::Color{1, 1, 1, 0.9f};
        image.raycastTarget = false;
    }
    reticle.gameObject().SetActive(false);
    rig.crosshair = &reticle.gameObject();
    return rig;
}

CharacterController* ControlRig::Player() const {
    return player ? player.get() : SceneHub::playerInstance.get();
}

void ControlRig::Update() {
    CharacterController* character = Player();
    // These three run even without a character, so a message or reticle left from an earlier
    // player is hidden.
    UpdatePanels(character);
    UpdateMessage(character);
    UpdateCrosshair(character);
    if (!character)
        return;
    // The mode is chosen before ToggleCar runs, so a car entered in this frame gets its first
    // input in the next one.
    if (Car* car = character->car())
        DriveCar(*car);
    else
        DriveCharacter(*character);
    const bool enterPressed = (enterVehicleButton && enterVehicleButton->TakeDown()) ||
                              KeyFor(enterVehicleButton.get(), KeyCode::E);
    if (enterPressed)
        ToggleCar(*character);
    if (auto* camera = character->cameraController())
        camera->lookInput = camera->lookInput + LookInput();
}

void ControlRig::UpdatePanels(const CharacterController* character) {
    if (character && character->inMenu)
        return; // a menu holds the screen and decides what is shown
    if (mobileScreen && mobileScreen->activeSelf() != SceneHub::isMobile)
        mobileScreen->SetActive(SceneHub::isMobile);
    const bool driving = character && character->isDriving();
    // The walk panel must be the opposite of driving, so equal values mean it is out of date.
    // Without a character driving is false and the walk panel shows.
    if (walkPanel && walkPanel->activeSelf() == driving)
        walkPanel->SetActive(!driving);
    if (drivePanel && drivePanel->activeSelf() != driving)
        drivePanel->SetActive(driving);
}

void ControlRig::UpdateCrosshair(const CharacterController* character) {
    if (!crosshair)
        return;
    const bool show = character && !character->inMenu && !character->isDriving();
    if (crosshair->activeSelf() != show)
        crosshair->SetActive(show);
}

void ControlRig::UpdateMessage(const CharacterController* character) {
    if (!interactionMessage)
        return;
    // ToggleCar asks the same question to pick the car, so keep the two in step or the prompt will
    // promise a car that the key does not enter.
    const bool show = character && !character->inMenu && Car::Enterable(*character);
    if (interactionMessage->activeSelf() != show)
        interactionMessage->SetActive(show);
}

void ControlRig::DriveCharacter(CharacterController& character) {
    // Passes the key press to the joystick; the movement itself is read from the keys below.
    if (joystick && (Input::GetKeyDown(KeyCode::W) || Input::GetKeyDown(KeyCode::A) ||
                     Input::GetKeyDown(KeyCode::S) || Input::GetKeyDown(KeyCode::D)))
        joystick->KeyDown();
    // Opposite keys add up to zero and cancel out.
    Vector2 move;
    if (Input::GetKey(KeyCode::D))
        move.x += 1;
    if (Input::GetKey(KeyCode::A))
        move.x -= 1;
    if (Input::GetKey(KeyCode::W))
        move.y += 1;
    if (Input::GetKey(KeyCode::S))
        move.y -= 1;
    bool run = Input::GetKey(KeyCode::LeftShift);
    // A pressed joystick replaces the keys' direction entirely, but Shift still makes a gentle
    // push run. At the default threshold a push of 0.95 runs by itself and one of 0.5 walks.
    if (joystick && joystick->pressed()) {
        move = joystick->value();
        run = run || move.magnitude() >= runThreshold;
    }
    // W and D together give (1, 1), of length 1.41, which is cut to about (0.71, 0.71) so that
    // diagonals are no faster. Shorter joystick pushes keep their length.
    character.moveInput = move.magnitude() > 1.0f ? move.normalized() : move;
    character.runInput = run;

    if ((jumpButton && jumpButton->TakeDown()) || KeyFor(jumpButton.get(), KeyCode::Space))
        character.Jump();

    // With touch controls the mouse acts as a finger, so its click has to arrive through the
    // button instead of counting anywhere on the screen.
    const bool mouseUse = !SceneHub::isMobile && Input::GetMouseButton(0);
    // Taken on its own line so that the press is collected even while the mouse is also held.
    const bool tapped = shootButton && shootButton->TakeDown();
    // A collected press counts as held for this frame even if the button is already up, so a quick
    // tap gives BeginUse now and EndUse in the next frame.
    const bool useHeld = tapped || mouseUse || (shootButton && shootButton->pressed());
    if (auto* inventory = character.inventory()) {
        // Comparing with the previous frame makes BeginUse and EndUse fire on the change and not
        // on every frame of a long press.
        if (useHeld && !_useHeld)
            inventory->BeginUse();
        else if (!useHeld && _useHeld)
            inventory->EndUse();
    }
    _useHeld = useHeld;
}

void ControlRig::DriveCar(Car& car) {
    // Called for the effect on the buttons, with the results ignored: in touch mode a key press is
    // forwarded to the matching button. The car's input is set from the held states below.
    KeyFor(gasButton.get(), KeyCode::W);
    KeyFor(brakeButton.get(), KeyCode::S);
    KeyFor(leftButton.get(), KeyCode::A);
    KeyFor(rightButton.get(), KeyCode::D);
    auto held = [](const engine::Ref<TouchButton>& button) {
        return button && button->pressed();
    };
    // Written every frame, true or false, so letting go of both key and button clears the input.
    car.gas = Input::GetKey(KeyCode::W) || held(gasButton);
    car.brake = Input::GetKey(KeyCode::S) || held(brakeButton);
    car.left = Input::GetKey(KeyCode::A) || held(leftButton);
    car.right = Input::GetKey(KeyCode::D) || held(rightButton);
}

void ControlRig::ToggleCar(CharacterController& character) {
    if (Car* car = character.car()) {
        car->Leave();
        // Without this return, the press that leaves a car could go on to enter one that is within
        // reach.
        return;
    }
    if (Car* car = Car::Enterable(character))
        car->Enter(character);
}

bool ControlRig::KeyFor(TouchButton* button, KeyCode key) {
    if (!Input::GetKeyDown(key))
        return false;
    if (!SceneHub::isMobile)
        return true;
    // In touch mode the button itself decides whether the press counts, and a rig without that
    // button ignores the key.
    return button && button->KeyDown();
}

Vector2 ControlRig::LookInput() const {
    Vector2 pixels = lookArea ? lookArea->TakeDelta() * touchLookScale : Vector2{};
    // In touch mode dragging the mouse already arrives through the look area, and adding its
    // movement here would count it twice.
    if (!SceneHub::isMobile)
        pixels = pixels + Input::mouseDelta() * mouseLookScale;
    return pixels;
}

} // namespace kit

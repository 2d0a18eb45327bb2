/*
 * Connects the engine's script hooks to the running player. Joystick commands become pointer
 * events of a pretend finger, sent through the normal input queue, while look and aim commands act
 * directly on the player's camera controller. The joystick and the player are looked up anew on
 * each call, and a missing one gives a warning and no action.
 */
#include "content/templates/PlayerScriptHooks.h"

#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"

namespace content {

namespace {
// A finger on the on-screen joystick, as a player would push it.
constexpr int kScriptFinger = 7;
// Kept between calls, so one press can be followed by several moves before the release.
bool scriptFingerDown = false;

// x and y are fractions of a full push; zero for both lifts the finger, and does nothing if it was
// not down.
void PushJoystick(float x, float y) {
    auto centre = engine::UISystem::ScreenCenter("Joystick");
    if (!centre) {
        engine::Log::Warning("No joystick is shown");
        return;
    }
    if (x == 0 && y == 0) {
        if (scriptFingerDown)
            engine::Input::Push(engine::InputEvent::PointerUp(kScriptFinger, *centre));
        scriptFingerDown = false;
        return;
    }
    // Scales with screen height: 120 pixels at 1080 high, 80 at 720, so x = 0.5 on the latter
    // moves the finger 40 pixels.
    float pixels = 120.0f * engine::Input::screenSize.y / 1080.0f; // a full push, in screen pixels
    if (!scriptFingerDown)
        engine::Input::Push(engine::InputEvent::PointerDown(kScriptFinger, *centre));
    scriptFingerDown = true;
    engine::Input::Push(
        engine::InputEvent::PointerMove(kScriptFinger, *centre + engine::Vector2{x, y} * pixels));
}

// Adds to the camera's targets, so calls accumulate: Look(30, 10) twice turns yawTarget by 60 and
// pitchTarget by -20.
void Look(float yaw, float pitch) {
    auto* player = kit::SceneHub::playerInstance.get();
    auto* camera = player ? player->cameraController() : nullptr;
    if (!camera) {
        engine::Log::Warning("No player camera to turn");
        return;
    }
    camera->yawTarget += yaw;
    camera->pitchTarget -= pitch; // positive pitch looks up
}

// Turns the player's camera so the screen centre shows the point.
void Aim(engine::Vector3 point) {
    auto* player = kit::SceneHub::playerInstance.get();
    auto* camera = player ? player->cameraController() : nullptr;
    if (!camera || !camera->target) {
        engine::Log::Warning("No player camera to aim");
        return;
    }
    camera->AimAt(point);
}
} // namespace

void InstallScriptHooks() {
    engine::ScriptHooks::joystick = PushJoystick;
    engine::ScriptHooks::look = Look;
    engine::ScriptHooks::aim = Aim;
}

} // namespace content

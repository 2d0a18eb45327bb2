#include "content/templates/Player.h"

#include "content/templates/Shapes.h"
#include "content/templates/Weapons.h"
#include "engine/app/ScriptHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlRig.h"
#include "kit/items/Inventory.h"

namespace content {

namespace {
using engine::PrimitiveType;

void Player(engine::GameObject& root) {
    root.SetTag("Player");
    root.AddComponent<engine::Rigidbody>();
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    root.AddComponent<kit::Health>();
    root.AddComponent<kit::CharacterController>();
    root.AddComponent<kit::Inventory>();
    AddShape(root, "Body", PrimitiveType::Capsule, {0.95f, 0.55f, 0.2f, 1}, {0, 0.9f, 0}, {0.7f, 0.9f, 0.7f});
    AddShape(root, "Head", PrimitiveType::Sphere, {0.98f, 0.82f, 0.65f, 1}, {0, 1.65f, 0},
             {0.4f, 0.4f, 0.4f});
    // Every catalogue weapon has its inventory entry; open-by-default ones start unlocked.
    auto& hand = engine::GameObject::Create("RightHand", &root.transform());
    hand.transform().SetLocalPosition({0.35f, 1.1f, 0.35f});
    for (const auto& weapon : WeaponCatalogue()) {
        auto* entry = engine::Instantiate(WeaponPrototype(weapon.templateName), &hand.transform());
        if (entry)
            entry->unlocked = weapon.openByDefault;
    }
}

// A finger on the on-screen joystick, as a player would push it.
constexpr int kScriptFinger = 7;
bool scriptFingerDown = false;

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
    float pixels = 120.0f * engine::Input::screenSize.y / 1080.0f; // a full push, in screen pixels
    if (!scriptFingerDown)
        engine::Input::Push(engine::InputEvent::PointerDown(kScriptFinger, *centre));
    scriptFingerDown = true;
    engine::Input::Push(
        engine::InputEvent::PointerMove(kScriptFinger, *centre + engine::Vector2{x, y} * pixels));
}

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
} // namespace

void RegisterPlayerTemplate() {
    engine::Template::Register("Player", Player);
}

kit::CharacterController* SpawnPlayer(engine::Vector3 position) {
    auto* tmpl = engine::Template::Get("Player");
    auto* player = tmpl ? engine::Instantiate(tmpl->Prototype<kit::CharacterController>(), position,
                                              engine::Quaternion::identity())
                        : nullptr;
    if (!player) {
        engine::Log::Error("The player template is missing; the scene has no player");
        return nullptr;
    }
    auto& cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    auto& camera = cameraObject.AddComponent<kit::CameraController>();
    camera.target = &player->gameObject();
    player->SetCameraController(&camera);
    player->moveReference = &cameraObject;
    kit::ControlRig::Create().player = player;
    return player;
}

void InstallScriptHooks() {
    engine::ScriptHooks::joystick = PushJoystick;
    engine::ScriptHooks::look = Look;
}

} // namespace content

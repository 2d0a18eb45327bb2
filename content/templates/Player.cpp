#include "content/templates/Player.h"

#include "content/templates/Shapes.h"
#include "content/templates/Weapons.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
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

} // namespace content

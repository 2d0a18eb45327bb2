#include "kit/weapons/Grenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Explosion.h"

#include <algorithm>

namespace kit {

using engine::Vector3;

// The thrown ball wears the held grenade's meshes, placed on it as they sit on the item.
void Grenade::CopyLook(engine::GameObject& thrown) const {
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Transform& part = renderer->transform();
        auto& copy = engine::GameObject::Create(renderer->gameObject().name(), &thrown.transform());
        copy.transform().SetPositionAndRotation(
            thrown.transform().TransformPoint(transform().InverseTransformPoint(part.position())),
            part.rotation());
        copy.transform().SetLocalScale(part.lossyScale());
        auto& drawn = copy.AddComponent<engine::MeshRenderer>();
        drawn.mesh = renderer->mesh;
        drawn.sharedMaterial = renderer->sharedMaterial;
    }
}

void Grenade::OnUseBegin() {
    Throw();
}

engine::GameObject* Grenade::Throw() {
    if (quantity <= 0)
        return nullptr;
    CharacterController* character = holder();
    Vector3 aim = character ? character->transform().forward() : transform().forward();
    // Towards what the screen centre shows: the hand is off the centre ray, so its forward would miss.
    if (auto* camera = character ? character->cameraController() : nullptr) {
        constexpr float kReach = 200.0f; // metres; beyond any throw
        const Vector3 toward = camera->AimPoint(kReach) - transform().position();
        aim = toward.sqrMagnitude() > 1e-4f ? toward.normalized() : camera->cameraTransform().forward();
    }

    auto& thrown = engine::GameObject::Create(itemName + " (thrown)");
    thrown.transform().SetPositionAndRotation(transform().position() + aim * 0.5f, transform().rotation());
    CopyLook(thrown);
    thrown.AddComponent<engine::SphereCollider>().SetRadius(0.08f);
    auto& body = thrown.AddComponent<engine::Rigidbody>();
    body.SetMass(0.4f);
    body.SetVelocity(aim * throwSpeed + Vector3::up() * 2.0f);
    auto& blast = thrown.AddComponent<Explosion>();
    blast.delay = fuseTime;
    blast.radius = radius;
    blast.damage = damage;
    blast.force = force;
    blast.lifetime = 0.0f;
    if (character)
        blast.owner = &character->gameObject();
    if (explosionTemplate) {
        const engine::Template* effects = explosionTemplate;
        blast.onExplode.Add(&blast, "effects", [effects, &blast] {
            engine::Instantiate(*effects, blast.transform().position(), engine::Quaternion::identity());
        });
    }
    onThrow.Raise();
    // One fewer of this very entry (a lookup by item name could answer another); the last leaves the hand.
    if (auto* own = inventory()) {
        const auto& items = own->items();
        const auto at = std::find(items.begin(), items.end(), this);
        own->DeleteByGlobalId(at == items.end() ? Inventory::kNone : static_cast<int>(at - items.begin()));
    } else {
        --quantity;
    }
    return &thrown;
}

} // namespace kit

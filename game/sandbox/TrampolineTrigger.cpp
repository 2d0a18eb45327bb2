/*
 * Pushes a tagged character that enters the trigger; other colliders, or tagged ones without a
 * CharacterController, are ignored.
 */
#include "game/sandbox/TrampolineTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "kit/character/CharacterController.h"

namespace Items::SpawnObjects {

void TrampolineTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag))
        return;
    auto* character = other.GetComponent<kit::CharacterController>();
    if (!character)
        return;
    // With no direction object set, the trampoline's own forward axis is the launch direction.
    const auto* direction = _pushDirectionTF.get();
    character->Push((direction ? direction->transform() : transform()).forward(), jumpForce);
}

} // namespace Items::SpawnObjects

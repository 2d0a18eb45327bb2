/*
 * Makes a zombie and keeps a reference to its character, or null if the root has none; without a
 * template the reference stays unchanged.
 */
#include "game/missions/ZombieSpawner.h"

#include "engine/core/Object.h"
#include "kit/character/CharacterController.h"

namespace Levels {

void ZombieSpawner::SpawnZombie() {
    if (!zombieTemplate)
        return;
    engine::GameObject* made =
        engine::Instantiate(*zombieTemplate, transform().position(), engine::Quaternion::identity());
    _zombie = made ? made->GetComponent<kit::CharacterController>() : nullptr;
}

} // namespace Levels

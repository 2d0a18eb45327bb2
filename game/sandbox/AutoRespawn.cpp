/*
 * Starts a task that waits and then resurrects the character, with a flag that admits one task at
 * a time.
 */
#include "game/sandbox/AutoRespawn.h"

#include "engine/core/GameObject.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"

void AutoRespawn::DelayedRespawn() {
    if (_isRespawning)
        return;
    _isRespawning = true;
    engine::StartTask(Respawn(this));
}

engine::Routine AutoRespawn::Respawn(engine::Ref<AutoRespawn> self) {
    co_await engine::WaitForSeconds{self->_delay};
    // The object may be gone after the wait, so the reference is resolved again and checked before
    // use.
    auto* respawn = self.get();
    if (!respawn)
        co_return;
    auto* health = respawn->GetComponent<kit::Health>();
    auto* character = respawn->GetComponent<kit::CharacterController>();
    if (health && character)
        character->Resurrect(health->maxHealth);
    respawn->_isRespawning = false;
}

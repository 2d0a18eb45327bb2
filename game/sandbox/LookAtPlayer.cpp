/*
 * Fetches the camera once in Start; if there was none then, Update leaves the object unturned.
 */
#include "game/sandbox/LookAtPlayer.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/PlayerCamera.h"

namespace Utils {

void LookAtPlayer::Start() {
    _playerCameraTF = Character::PlayerCamera();
}

void LookAtPlayer::Update() {
    if (auto* target = _playerCameraTF.get())
        transform().LookAt(target->transform());
}

} // namespace Utils

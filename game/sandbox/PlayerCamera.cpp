/*
 * Goes from the hub's player to its camera controller, and gives null if either is missing.
 */
#include "game/sandbox/PlayerCamera.h"

#include "game/hub/GameHub.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"

namespace Character {

engine::GameObject* PlayerCamera() {
    auto* player = GameHub::playerInstance.get();
    auto* camera = player ? player->cameraController() : nullptr;
    return camera ? &camera->cameraTransform().gameObject() : nullptr;
}

} // namespace Character

/*
 * Copies this object's position and rotation to the hub's player, and does nothing if there is
 * none.
 */
#include "game/sandbox/PlayerStart.h"

#include "engine/core/GameObject.h"
#include "game/hub/GameHub.h"
#include "kit/character/CharacterController.h"

void PlayerStart::Awake() {
    auto* player = GameHub::playerInstance.get();
    if (!player)
        return;
    player->transform().SetPosition(transform().position());
    player->transform().SetRotation(transform().rotation());
}

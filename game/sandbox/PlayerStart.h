#pragma once
// Where a sandbox map puts the player: when the map is created, the scene's player is moved to this object's
// position and turned to its facing, before the player's own components start (so the out-of-map guard
// takes it as the place to come back to).
#include "engine/core/Behaviour.h"

class PlayerStart : public engine::Behaviour {
public:
    void Awake() override;
};

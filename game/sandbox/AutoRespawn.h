#pragma once
// Brings the kit character it sits on back to life, full health, `_delay` seconds of game time after
// DelayedRespawn (bound to the character's death in the object data). Calls while waiting are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class AutoRespawn : public engine::Behaviour {
public:
    float _delay = 0; // object data, seconds

    bool isRespawning() const { return _isRespawning; }

    void DelayedRespawn();

private:
    static engine::Routine Respawn(engine::Ref<AutoRespawn> self);

    bool _isRespawning = false;
};

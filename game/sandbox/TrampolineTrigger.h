#pragma once
// A trampoline: the player character that steps into its trigger is launched along the forward axis of
// `_pushDirectionTF` with strength `jumpForce` (the kit launches only a character standing on the ground).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Items::SpawnObjects {

class TrampolineTrigger : public engine::Behaviour {
public:
    float jumpForce = 6; // launch strength; the customisation overwrites it

    // Template data.
    std::string _playerTag;                           // what an entering collider's object must carry
    engine::Ref<engine::GameObject> _pushDirectionTF; // its transform's forward is the launch direction

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Items::SpawnObjects

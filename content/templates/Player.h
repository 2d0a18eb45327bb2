#pragma once
// The player character and the things a play scene puts around it: the main camera with the kit's camera
// controller and the on-screen control rig.
#include "engine/core/Vector3.h"

namespace kit {
class CharacterController;
}

namespace content {

void RegisterPlayerTemplate();
// Instantiates the player at `position` with its camera and controls; the scene hub finds it by its tag.
kit::CharacterController* SpawnPlayer(engine::Vector3 position); // none when the template is missing

} // namespace content

#pragma once
// The player character and the things a play scene puts around it: the main camera with the kit's camera
// controller and the on-screen control rig.
#include "engine/core/Vector3.h"

#include <string>

namespace kit {
class CharacterController;
}

namespace content {

// "Player", and "TutorialPlayer" with empty hands (switch id 0) and the tool book (1) before the weapons.
void RegisterPlayerTemplate();
// Instantiates the player at `position` with its camera and controls; the scene hub finds it by its tag.
// None when the template is missing.
kit::CharacterController* SpawnPlayer(engine::Vector3 position, const std::string& templateName = "Player");

} // namespace content

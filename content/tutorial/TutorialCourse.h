#pragma once
// The tutorial scene's course: a walled lane of lessons (walk and jump, spawn a crate, pick a weapon,
// delete and move crates), then a road with a car, and the tutorial race's finish beyond the road's end.
// Each lesson is a step volume wired to the HUD controls it teaches and to its hints.
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace content::tutorial {

// Where the player starts, at the lane's near end.
constexpr engine::Vector3 kTutorialStart{0, 0.05f, -60};

// Builds the course round the player, its HUD and controls, which must exist already; answers the hint
// canvas (for the win screen to hide).
engine::GameObject& BuildTutorialCourse();

} // namespace content::tutorial

#pragma once
// The object of the player's camera (the camera of the player's camera controller), or none outside a
// play scene.
namespace engine {
class GameObject;
}

namespace Character {

engine::GameObject* PlayerCamera();

} // namespace Character

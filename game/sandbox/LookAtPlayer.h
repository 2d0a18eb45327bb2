#pragma once
// Turns its object towards the player's camera every frame (signs, labels).
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Utils {

class LookAtPlayer : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _playerCameraTF; // the player camera's object
};

} // namespace Utils

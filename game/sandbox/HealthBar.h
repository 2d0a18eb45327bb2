#pragma once
// A bar in the world over a character: its health while neither full nor empty, turned to the player's
// camera.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
namespace kit {
class Health;
}

namespace Character {

class HealthBar : public engine::Behaviour {
public:
    // Object data.
    engine::Ref<kit::Health> _health;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Image> _bar; // a filled image

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateBar();

    engine::Ref<engine::GameObject> _playerTF; // the player camera's object
};

} // namespace Character

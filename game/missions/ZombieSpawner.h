#pragma once
// A zombie spawn point of a shoot level. It does nothing by itself: its level calls SpawnZombie while it is
// being created and then reads `zombie`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
}
namespace kit {
class CharacterController;
}

namespace Levels {

class ZombieSpawner : public engine::Behaviour {
public:
    // Level data: a template whose root carries a kit character with health; may be none.
    const engine::Template* zombieTemplate = nullptr;

    // The latest zombie this spawner made, or none.
    kit::CharacterController* zombie() const { return _zombie.get(); }

    // Instantiates the template at the spawner's world position, unrotated and without a parent.
    void SpawnZombie();

private:
    engine::Ref<kit::CharacterController> _zombie;
};

} // namespace Levels

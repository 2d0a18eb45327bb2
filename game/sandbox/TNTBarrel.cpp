/*
 * Spawns the blast if there is a template, then removes the barrel either way.
 */
#include "game/sandbox/TNTBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Items::SpawnObjects {

void TNTBarrel::Explode() {
    if (_explosionTemplate) {
        // The offset follows the world's up axis, so a tipped barrel still gets its blast above
        // it.
        auto* blast =
            engine::Instantiate(*_explosionTemplate, transform().position() + engine::Vector3::up() * 0.1f,
                                engine::Quaternion::identity());
        if (blast)
            engine::Destroy(blast, _explosionLifeTime);
    }
    engine::Destroy(gameObject());
}

} // namespace Items::SpawnObjects

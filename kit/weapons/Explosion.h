#pragma once
// A blast at this object's position, `delay` seconds after it starts (0: at once): every Health within
// `radius` takes damage and every rigid body an impulse away from the centre, both falling off linearly
// to nothing at the radius. Used by grenades, barrels and mines. The object goes `lifetime` s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace kit {

class Explosion : public engine::Behaviour {
public:
    float radius = 5.0f;
    float damage = 100.0f; // at the centre
    float force = 800.0f;  // impulse at the centre, N*s
    float upwards = 0.3f;  // extra lift added to the push direction
    float delay = 0.0f;    // fuse, seconds
    float lifetime = 2.0f; // the object (effects) stays this long after the blast
    int layerMask = ~0;
    engine::Ref<engine::GameObject> owner; // sender of the damage

    engine::Event<> onExplode;
    bool exploded() const { return _exploded; }

    void Start() override;
    void Explode();

private:
    bool _exploded = false;
};

} // namespace kit

#pragma once
// A projectile. With a final point it is a tracer: it flies to that point (the shooter already dealt the
// hit) and ends there. With a zero final point it flies along its own forward at `speed`, damages the
// Health of what it hits by `damage` (never its owner's) and ends on impact. It ends after maxLifetime
// anyway; destroying the component alone removes its object too.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace kit {

class Bullet : public engine::Behaviour {
public:
    float damage = 10.0f;
    float speed = 80.0f;       // m/s
    float maxLifetime = 10.0f; // seconds
    int layerMask = ~0;

    engine::Vector3 finalPoint;
    engine::Vector3 finalPointNormal;
    engine::Ref<engine::GameObject> owner;

    engine::Event<> onImpact; // raised once where the bullet ends on something

    void Update() override;
    void OnDestroy() override;

private:
    void End(bool impact);
    float _age = 0.0f;
    bool _ended = false;
};

} // namespace kit

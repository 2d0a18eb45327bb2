#pragma once
// The damaging part of a melee weapon (the blade). While a swing is active it looks for colliders within
// `radius` of itself each physics step and damages each Health once per swing (never its owner's). The
// hit flag is raised on each such damage and once per swing when the blade first meets any other solid
// collider that is not its owner's (a crate, the ground); it clears 0.1 s after the last raise.
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace kit {

class Health;

class MeleeDamager : public engine::Behaviour {
public:
    float damage = 25.0f;
    float radius = 0.4f;
    int layerMask = ~0;
    engine::Ref<engine::GameObject> owner;

    bool hit() const { return _hit; }
    bool swinging() const { return _swingLeft > 0.0f; }
    void BeginSwing(float duration);

    void FixedUpdate() override;

private:
    void Strike(Health& target);
    void RaiseHit();
    std::vector<engine::Ref<Health>> _struck;
    float _swingLeft = 0.0f;
    bool _struckSolid = false; // this swing has met a collider without health
    bool _hit = false;
};

} // namespace kit

#pragma once
// Removes a dead character: when the Health on the same object reports its death, the object is destroyed
// `delay` seconds of game time later, unless it was resurrected meanwhile. The delay may be changed at any
// time before the death is reported.
#include "engine/core/Behaviour.h"

namespace kit {

class Health;

class AutoDestroy : public engine::Behaviour {
public:
    float delay = 5.0f; // seconds after the death report

    void Start() override;
    void OnDestroy() override;

private:
    void OnDeath();
    engine::Ref<Health> _health;
};

} // namespace kit

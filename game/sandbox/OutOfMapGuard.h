#pragma once
// A character that falls off the map (below `_fallHeight`) dies and is put back where it started, so its
// AutoRespawn brings it to life on solid ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class OutOfMapGuard : public engine::Behaviour {
public:
    float _fallHeight = -20; // object data, metres

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 _startPosition;
};

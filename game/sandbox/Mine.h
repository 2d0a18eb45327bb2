#pragma once
// A land mine: anything but another mine (or a collider whose parent is a mine) entering its trigger sets
// it off: its blast appears where it lies and the mine is removed.
#include "engine/core/Behaviour.h"

namespace engine {
class Template;
}

class Mine : public engine::Behaviour {
public:
    const engine::Template* _explosionTemplate = nullptr; // the blast

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _exploded = false; // two colliders arriving in one step set it off once
};

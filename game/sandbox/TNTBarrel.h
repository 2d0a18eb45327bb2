#pragma once
// An explosive barrel: Explode puts its blast just above the barrel and removes the barrel. The template
// binds Explode to the barrel's health running out, so a shot or a nearby blast sets it off.
#include "engine/core/Behaviour.h"

namespace engine {
class Template;
}

namespace Items::SpawnObjects {

class TNTBarrel : public engine::Behaviour {
public:
    const engine::Template* _explosionTemplate = nullptr; // the blast
    float _explosionLifeTime = 5;                         // seconds until the blast instance is removed

    void Explode();
};

} // namespace Items::SpawnObjects

#pragma once
// A zombie on a CharacterController: it walks towards its target (the hub's player unless targets are
// given, then the nearest live one of them), attacks when within reach, once per cooldown, and stops when
// it dies (its controller falls over).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace kit {

class CharacterController;
class Health;

class ZombieAI : public engine::Behaviour {
public:
    float attackDistance = 1.4f; // metres between the two origins
    float attackDamage = 15.0f;
    float attackCooldown = 1.0f; // seconds between hits
    float sightDistance = 60.0f; // farther targets are ignored
    bool runs = false;

    // Candidates instead of the hub's player (bots, team fights).
    std::vector<engine::Ref<Health>> targets;
    engine::Event<> onAttack;

    Health* currentTarget() const { return _target.get(); }

    void Awake() override;
    void Update() override;

private:
    Health* ChooseTarget() const;

    engine::Ref<CharacterController> _controller;
    engine::Ref<Health> _target;
    float _cooldown = 0.0f;
};

} // namespace kit

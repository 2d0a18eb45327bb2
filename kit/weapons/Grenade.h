#pragma once
// A throwable. Each press throws one: a small physical ball wearing the grenade's meshes leaves the hand
// towards what the screen centre shows and explodes after `fuseTime` (an Explosion with that delay, plus the
// explosion template's effects when set). One of the carried quantity is used up; the last one leaves the
// hand.
#include "kit/items/HoldableItem.h"

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace kit {

class Grenade : public HoldableItem {
public:
    float throwSpeed = 12.0f; // m/s along the aim
    float fuseTime = 2.5f;
    float radius = 5.0f;
    float damage = 120.0f;
    float force = 900.0f;
    const engine::Template* explosionTemplate = nullptr; // effects spawned where it blows up

    engine::Event<> onThrow;
    // The thrown grenade's object, or none when nothing could be thrown.
    engine::GameObject* Throw();

protected:
    void OnUseBegin() override;

private:
    void CopyLook(engine::GameObject& thrown) const;
};

} // namespace kit

#pragma once
// A blade or bat. Each press swings once (no new swing until `swingTime` has passed); the damager on the
// blade deals the damage during the swing.
#include "kit/items/HoldableItem.h"

namespace kit {

class MeleeDamager;

class MeleeWeapon : public HoldableItem {
public:
    float swingTime = 0.5f;            // seconds per swing
    engine::Ref<MeleeDamager> damager; // found below this object when none is set

    engine::Event<> onSwing;
    bool Swing();

protected:
    void OnUseBegin() override;

private:
    float _nextSwing = 0.0f;
};

} // namespace kit

#pragma once
// A blade or bat. Each press swings once (no new swing until `swingTime` has passed); the damager on the
// blade deals the damage during the swing. With a `swingArc` the weapon also sweeps visibly about its
// local `swingAxis`: a short wind-up, the strike across the arc, and back to rest, all within the swing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "kit/items/HoldableItem.h"

#include <memory>

namespace kit {

class MeleeDamager;

class MeleeWeapon : public HoldableItem {
public:
    float swingTime = 0.5f; // seconds per swing
    float swingArc = 0.0f;  // degrees swept by the strike; 0 keeps the weapon still
    engine::Vector3 swingAxis = engine::Vector3::up();   // local
    engine::Ref<MeleeDamager> damager;                   // found below this object when none is set
    std::shared_ptr<const engine::AudioClip> swingSound; // played at each swing; none for silence

    engine::Event<> onSwing;
    bool Swing();
    // While a swing runs: how far through it, 0..1; else negative.
    float swingProgress() const;
    // The sweep's angle from rest at a point `t` (0..1) of the swing, in degrees.
    float SweepAngle(float t) const;

    void Update() override;

protected:
    void OnUseBegin() override;
    void OnPutAway() override;

private:
    void EndSweep();
    float _nextSwing = 0.0f;
    float _swingStart = -1.0f;
    engine::Quaternion _rest;
};

} // namespace kit

/*
 * Plays a melee swing from the press back to the rest pose. Swing checks the cooldown, finds the
 * damager and starts its damage time and the visible sweep together; Update then turns the object
 * by SweepAngle until swingProgress reaches 1. A negative _swingStart means no sweep is running,
 * and EndSweep restores the saved rotation when the swing is over or the weapon is put away.
 */
#include "kit/weapons/MeleeWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "kit/character/CharacterController.h"
#include "kit/weapons/MeleeDamager.h"

namespace kit {

namespace {
constexpr float kWindUpEnd = 0.15f, kStrikeEnd = 0.45f; // fractions of the swing

float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

float EaseInOut(float t) {
    t = engine::Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}
} // namespace

void MeleeWeapon::OnUseBegin() {
    Swing();
}

bool MeleeWeapon::Swing() {
    const float now = static_cast<float>(engine::Time::time());
    if (now < _nextSwing)
        return false;
    if (!damager)
        damager = GetComponentInChildren<MeleeDamager>(true);
    if (!damager) {
        engine::Log::Warning("Melee weapon {0} has no damager", itemName);
        return false;
    }
    _nextSwing = now + swingTime;
    if (auto* character = holder())
        damager->owner = &character->gameObject();
    // A new swing can begin before Update has ended the last sweep. Saving the rotation then would
    // make a half-turned pose the rest pose.
    if (_swingStart < 0)
        _rest = transform().localRotation();
    _swingStart = now;
    damager->BeginSwing(swingTime);
    if (swingSound) {
        auto* source = GetComponent<engine::AudioSource>();
        (source ? *source : gameObject().AddComponent<engine::AudioSource>()).PlayOneShot(swingSound);
    }
    onSwing.Raise();
    return true;
}

float MeleeWeapon::swingProgress() const {
    if (_swingStart < 0 || swingTime <= 0)
        return -1;
    return engine::Mathf::Clamp01((static_cast<float>(engine::Time::time()) - _swingStart) / swingTime);
}

// With an arc of 90 degrees the angle rises from 0 to 45 at t = 0.15, sweeps to -45 at 0.45 and
// eases back to 0 at 1. The pieces meet at the same angles, so the weapon does not jump.
float MeleeWeapon::SweepAngle(float t) const {
    const float half = swingArc * 0.5f;
    if (t < kWindUpEnd)
        return half * EaseOut(t / kWindUpEnd);
    if (t < kStrikeEnd)
        return half - swingArc * EaseOut((t - kWindUpEnd) / (kStrikeEnd - kWindUpEnd));
    return -half * (1 - EaseInOut((t - kStrikeEnd) / (1 - kStrikeEnd)));
}

void MeleeWeapon::Update() {
    const float t = swingProgress();
    if (t < 0)
        return;
    if (t >= 1) {
        EndSweep();
        return;
    }
    if (swingArc != 0)
        transform().SetLocalRotation(_rest * engine::Quaternion::AngleAxis(SweepAngle(t), swingAxis));
}

void MeleeWeapon::OnPutAway() {
    EndSweep();
}

void MeleeWeapon::EndSweep() {
    if (_swingStart < 0)
        return;
    _swingStart = -1;
    if (swingArc != 0)
        transform().SetLocalRotation(_rest);
}

} // namespace kit

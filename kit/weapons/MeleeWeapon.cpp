#include "kit/weapons/MeleeWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/character/CharacterController.h"
#include "kit/weapons/MeleeDamager.h"

namespace kit {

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
    damager->BeginSwing(swingTime);
    onSwing.Raise();
    return true;
}

} // namespace kit

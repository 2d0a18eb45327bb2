/*
 * Binds a row to a weapon setting; a press of its button then stores the id of the weapon in the
 * player's hands and calls Apply.
 */
#include "game/customization/InsertWeaponUISetting.h"

#include "engine/core/Log.h"
#include "game/hub/GameHub.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "kit/character/CharacterController.h"

namespace ObjectCustomSystem {

void InsertWeaponUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner)) {
        engine::Log::Info("Setting is not 'InsertWeaponSetting'");
        return;
    }
    // Added only after a successful Bind, because OnChangeWeapon uses _setting unchecked.
    if (_button)
        _button->onClick.Add(this, &InsertWeaponUISetting::OnChangeWeapon);
}

void InsertWeaponUISetting::OnChangeWeapon() {
    auto* player = GameHub::playerInstance.get();
    auto* handler = player ? player->GetComponent<Character::CharacterWeaponHandler>() : nullptr;
    // Without a player or handler the id becomes -1, the value the setting's fields begin with.
    _setting->SetWeaponId(handler ? handler->weaponInHandsId() : -1);
    Apply();
}

} // namespace ObjectCustomSystem

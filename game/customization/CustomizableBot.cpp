/*
 * Hands the bot the firearm chosen by catalogue id in two stages: ChangeWeapon swaps it in the
 * inventory at once, and SwitchToItem puts it in the right hand after switchDelay. The setting's
 * weaponInventoryId links the two stages.
 */
#include "game/customization/CustomizableBot.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/customization/InsertWeaponSetting.h"
#include "game/hub/GameHub.h"
#include "kit/weapons/Firearm.h"

#include <memory>

namespace ObjectCustomSystem {

namespace {
constexpr int kNoSuchItem = -3; // the inventory's answer for an item name it does not hold
}

void СustomizableBot::Awake() {
    СustomizableObject::Awake();
    _inventory = GetComponent<kit::Inventory>();
    _character = GetComponent<kit::CharacterController>();
    settings.push_back(std::make_shared<InsertWeaponSetting>("Insert weapon", startWeaponId));
}

void СustomizableBot::UpdateSettingsDependencies() {
    for (auto& setting : settings)
        if (setting->type() == SettingType::InsertWeapon)
            ChangeWeapon(static_cast<InsertWeaponSetting&>(*setting));
}

void СustomizableBot::ChangeWeapon(InsertWeaponSetting& setting) {
    // Settings are applied repeatedly, so an unchanged id must not hand out another weapon.
    if (setting.weaponId() == setting.oldWeaponId())
        return;
    const auto* catalogue = GameHub::itemHandler();
    Items::HandlerItem record;
    if (!catalogue || !catalogue->TryGetObjectItem(setting.weaponId(), record))
        return;
    const auto* weapon = dynamic_cast<const kit::Firearm*>(record.objectItem);
    if (!weapon) {
        engine::Log::Info("Incorrect id. Item is not weapon");
        return;
    }
    if (!_inventory)
        return;
    // A bot that cannot take the new weapon in keeps the one it holds.
    if (_inventory->GetSwitchId(weapon->itemName) == kNoSuchItem) {
        engine::Log::Warning("The bot carries no {0}; it keeps its weapon", weapon->itemName);
        return;
    }
    // -1 means this setting has not yet given a weapon, so there is none to remove.
    if (setting.weaponInventoryId != -1)
        _inventory->DeleteByGlobalId(setting.weaponInventoryId);
    _inventory->AddInstance(engine::Instantiate(weapon));
    setting.weaponInventoryId = _inventory->GetSwitchId(weapon->itemName);
    // A quick second change replaces the pending switch: changes at 0 s and 0.1 s give one switch,
    // at 0.3 s.
    if (IsInvoking("SwitchToItem"))
        CancelInvoke("SwitchToItem");
    Invoke("SwitchToItem", switchDelay, [this] { SwitchToItem(); });
}

void СustomizableBot::SwitchToItem() {
    if (!_character)
        return;
    // The inventory id is read when the delay is up, so the latest weapon is taken.
    for (auto& setting : settings)
        if (setting->type() == SettingType::InsertWeapon) {
            _character->SwitchRightHand(static_cast<InsertWeaponSetting&>(*setting).weaponInventoryId);
            return;
        }
}

} // namespace ObjectCustomSystem

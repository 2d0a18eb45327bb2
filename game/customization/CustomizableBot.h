#pragma once
// The bot's setting: "Insert weapon", the catalogue id of the firearm it carries (item 4 at first). Its
// name starts with a Cyrillic capital Es (U+0421), as the game's design names it.
#include "engine/core/Ref.h"
#include "game/customization/CustomizableObject.h"
#include "kit/character/CharacterController.h"
#include "kit/items/Inventory.h"

namespace ObjectCustomSystem {

class InsertWeaponSetting;

class СustomizableBot : public СustomizableObject {
public:
    static constexpr int startWeaponId = 4;
    static constexpr float switchDelay = 0.2f; // seconds between receiving a weapon and holding it

    void Awake() override;
    void UpdateSettingsDependencies() override;

private:
    void ChangeWeapon(InsertWeaponSetting& setting);
    void SwitchToItem();

    engine::Ref<kit::Inventory> _inventory;
    engine::Ref<kit::CharacterController> _character;
};

} // namespace ObjectCustomSystem

#pragma once
// The weapon a bot is to carry, as a catalogue id; every write of weaponId keeps the value before it.
#include "game/customization/ObjectSetting.h"

namespace ObjectCustomSystem {

class InsertWeaponSetting : public ObjectSetting {
public:
    InsertWeaponSetting(std::string name, int startWeaponId) : ObjectSetting(std::move(name)) {
        SetWeaponId(startWeaponId);
    }

    SettingType type() const override { return SettingType::InsertWeapon; }
    int weaponId() const { return _weaponId; }
    int oldWeaponId() const { return _oldWeaponId; }
    void SetWeaponId(int id) {
        _oldWeaponId = _weaponId;
        _weaponId = id;
    }

    // The switch id, in the bot's inventory, of the weapon it received last; -1 while none.
    int weaponInventoryId = -1;

private:
    int _weaponId = -1;
    int _oldWeaponId = -1;
};

} // namespace ObjectCustomSystem

#pragma once
// A settings row with one button that gives the bot the weapon the player last chose in the weapon menu.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/customization/BoundRow.h"
#include "game/customization/InsertWeaponSetting.h"

namespace ObjectCustomSystem {

class InsertWeaponUISetting : public BoundRow<InsertWeaponSetting> {
public:
    // Template data.
    engine::Ref<engine::Button> _button;

    SettingType settingType() const override { return SettingType::InsertWeapon; }
    void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) override;

private:
    void OnChangeWeapon();
};

} // namespace ObjectCustomSystem

#pragma once
// A settings row for an on/off switch: its name and one button that toggles it.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customization/BoundRow.h"
#include "game/customization/LeverSetting.h"

namespace ObjectCustomSystem {

class LeverUISetting : public BoundRow<LeverSetting> {
public:
    // Template data.
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Button> _button;

    SettingType settingType() const override { return SettingType::Lever; }
    void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) override;
};

} // namespace ObjectCustomSystem

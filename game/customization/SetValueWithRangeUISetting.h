#pragma once
// A settings row for a number in a range: its name, its value as "0.0", and a decrease and an increase
// button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customization/BoundRow.h"
#include "game/customization/SetValueWithRangeSetting.h"

namespace ObjectCustomSystem {

class SetValueWithRangeUISetting : public BoundRow<SetValueWithRangeSetting> {
public:
    // Template data.
    engine::Ref<engine::Text> _settingName, _currentValue;
    engine::Ref<engine::Button> _decreaseButton, _increaseButton;

    SettingType settingType() const override { return SettingType::Range; }
    void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) override;

private:
    void Refresh();
};

} // namespace ObjectCustomSystem

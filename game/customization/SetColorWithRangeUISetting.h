#pragma once
// A settings row for a colour choice: its name, a swatch of the chosen colour, and a decrease and an
// increase button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customization/BoundRow.h"
#include "game/customization/SetColorWithRangeSetting.h"

namespace ObjectCustomSystem {

class SetColorWithRangeUISetting : public BoundRow<SetColorWithRangeSetting> {
public:
    // Template data.
    engine::Ref<engine::Text> _settingName;
    engine::Ref<engine::Image> _currentColor;
    engine::Ref<engine::Button> _decreaseButton, _increaseButton;

    SettingType settingType() const override { return SettingType::ColorRange; }
    void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) override;

private:
    void Refresh();
};

} // namespace ObjectCustomSystem

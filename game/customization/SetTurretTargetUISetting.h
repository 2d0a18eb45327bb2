#pragma once
// A settings row for the turret's team: its name, the team's display name, and back and forward buttons.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customization/BoundRow.h"
#include "game/customization/SetTurretTargetSetting.h"
#include "game/sandbox/TurretTarget.h"

#include <string>
#include <vector>

namespace ObjectCustomSystem {

class SetTurretTargetUISetting : public BoundRow<SetTurretTargetSetting> {
public:
    struct TargetName {
        Items::SpawnObjects::TurretTarget type;
        std::string name;
    };

    // Template data: a display name per team, and the row's labels and buttons.
    std::vector<TargetName> _targetsNames;
    engine::Ref<engine::Text> _settingName, _currentValue;
    engine::Ref<engine::Button> _decreaseButton, _increaseButton;

    SettingType settingType() const override { return SettingType::TurretTarget; }
    void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) override;

private:
    void Refresh();
};

} // namespace ObjectCustomSystem

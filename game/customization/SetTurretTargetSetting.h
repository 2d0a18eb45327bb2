#pragma once
// Which team a turret shoots at, stepped through the turret teams in order and stopping at both ends.
#include "game/customization/ObjectSetting.h"
#include "game/sandbox/TurretTarget.h"

namespace ObjectCustomSystem {

class SetTurretTargetSetting : public ObjectSetting {
public:
    static constexpr int teamCount = static_cast<int>(Items::SpawnObjects::TurretTarget::Player) + 1;

    SetTurretTargetSetting(std::string name, int startTargetId)
        : ObjectSetting(std::move(name)), _targetId(startTargetId) {}

    SettingType type() const override { return SettingType::TurretTarget; }
    int targetId() const { return _targetId; }

    void ChangeBack() {
        if (_targetId - 1 >= 0)
            --_targetId;
    }
    void ChangeForward() {
        if (_targetId + 1 < teamCount)
            ++_targetId;
    }

private:
    int _targetId;
};

} // namespace ObjectCustomSystem

/*
 * Fills a team row with its label and the current team's name, then wires two buttons that step
 * the team id and look the name up again.
 */
#include "game/customization/SetTurretTargetUISetting.h"

namespace ObjectCustomSystem {

void SetTurretTargetUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_settingName)
        _settingName->text = _setting->name();
    Refresh();
    OnTap(
        _decreaseButton, "decrease", [this] { _setting->ChangeBack(); }, [this] { Refresh(); });
    OnTap(
        _increaseButton, "increase", [this] { _setting->ChangeForward(); }, [this] { Refresh(); });
}

void SetTurretTargetUISetting::Refresh() {
    if (!_currentValue)
        return;
    // The first entry with a matching id wins; if none matches, the text shown before stays.
    for (const auto& entry : _targetsNames)
        if (static_cast<int>(entry.type) == _setting->targetId()) {
            _currentValue->text = entry.name;
            return;
        }
}

} // namespace ObjectCustomSystem

#include "game/customization/SetTurretTargetUISetting.h"

namespace ObjectCustomSystem {

void SetTurretTargetUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_settingName)
        _settingName->text = _setting->name();
    Refresh();
    if (_decreaseButton)
        _decreaseButton->onClick.Add(this, "back", [this] {
            _setting->ChangeBack();
            Refresh();
            Apply();
        });
    if (_increaseButton)
        _increaseButton->onClick.Add(this, "forward", [this] {
            _setting->ChangeForward();
            Refresh();
            Apply();
        });
}

void SetTurretTargetUISetting::Refresh() {
    if (!_currentValue)
        return;
    for (const auto& entry : _targetsNames)
        if (static_cast<int>(entry.type) == _setting->targetId()) {
            _currentValue->text = entry.name;
            return;
        }
}

} // namespace ObjectCustomSystem

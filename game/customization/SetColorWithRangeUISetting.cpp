#include "game/customization/SetColorWithRangeUISetting.h"

namespace ObjectCustomSystem {

void SetColorWithRangeUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_settingName)
        _settingName->text = _setting->name();
    Refresh();
    if (_decreaseButton)
        _decreaseButton->onClick.Add(this, "decrease", [this] {
            _setting->Decrease();
            Refresh();
            Apply();
        });
    if (_increaseButton)
        _increaseButton->onClick.Add(this, "increase", [this] {
            _setting->Increase();
            Refresh();
            Apply();
        });
}

void SetColorWithRangeUISetting::Refresh() {
    if (_currentColor)
        _currentColor->color = _setting->color();
}

} // namespace ObjectCustomSystem

#include "game/customization/SetValueWithRangeUISetting.h"

#include <fmt/format.h>

namespace ObjectCustomSystem {

void SetValueWithRangeUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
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

void SetValueWithRangeUISetting::Refresh() {
    if (_currentValue)
        _currentValue->text = fmt::format("{0:.1f}", _setting->value());
}

} // namespace ObjectCustomSystem

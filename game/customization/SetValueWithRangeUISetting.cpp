/*
 * Fills a number row with its name and value, then wires two buttons that step the value and print
 * it again.
 */
#include "game/customization/SetValueWithRangeUISetting.h"

#include <fmt/format.h>

namespace ObjectCustomSystem {

void SetValueWithRangeUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_settingName)
        _settingName->text = _setting->name();
    Refresh();
    OnTap(
        _decreaseButton, "decrease", [this] { _setting->Decrease(); }, [this] { Refresh(); });
    OnTap(
        _increaseButton, "increase", [this] { _setting->Increase(); }, [this] { Refresh(); });
}

void SetValueWithRangeUISetting::Refresh() {
    // Only the text is rounded: a stored 3.14 reads "3.1", and the next step still starts from
    // 3.14.
    if (_currentValue)
        _currentValue->text = fmt::format("{0:.1f}", _setting->value());
}

} // namespace ObjectCustomSystem

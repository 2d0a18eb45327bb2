/*
 * Fills a colour row with its name and swatch, then wires two buttons that step the choice and
 * redraw the swatch.
 */
#include "game/customization/SetColorWithRangeUISetting.h"

namespace ObjectCustomSystem {

void SetColorWithRangeUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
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

// At either end of the list the index stays put, so the swatch keeps its colour.
void SetColorWithRangeUISetting::Refresh() {
    if (_currentColor)
        _currentColor->color = _setting->color();
}

} // namespace ObjectCustomSystem

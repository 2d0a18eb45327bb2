/*
 * Puts the setting's name in its row and wires the button to flip the switch.
 */
#include "game/customization/LeverUISetting.h"

namespace ObjectCustomSystem {

void LeverUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_name)
        _name->text = _setting->name();
    // The refresh step is empty because the row displays no state.
    OnTap(
        _button, "toggle", [this] { _setting->ChangeState(); }, [] {});
}

} // namespace ObjectCustomSystem

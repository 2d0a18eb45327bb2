#include "game/customization/LeverUISetting.h"

namespace ObjectCustomSystem {

void LeverUISetting::InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) {
    if (!Bind(setting, owner))
        return;
    if (_name)
        _name->text = _setting->name();
    if (_button)
        _button->onClick.Add(this, "toggle", [this] {
            _setting->ChangeState();
            Apply();
        });
}

} // namespace ObjectCustomSystem

#pragma once
// What the settings rows share: the bound setting, typed as the row's own kind, its object, and the call
// that has the object apply all its settings again.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/customization/UISetting.h"

#include <functional>

#include <memory>

namespace ObjectCustomSystem {

template <class Setting> class BoundRow : public UISetting {
protected:
    // Keeps the setting when it is of the row's own kind; false (nothing kept) otherwise.
    bool Bind(const std::shared_ptr<ObjectSetting>& setting, ICustomObject* owner) {
        _setting = std::dynamic_pointer_cast<Setting>(setting);
        _owner = _setting ? owner : nullptr;
        return _setting != nullptr;
    }
    void Apply() {
        if (_owner)
            _owner->UpdateSettingsDependencies();
    }
    // A button that changes the setting, refreshes the row and re-applies every setting of the object.
    void OnTap(const engine::Ref<engine::Button>& button, const char* tag, std::function<void()> change,
               std::function<void()> refresh) {
        if (button)
            button->onClick.Add(this, tag, [this, change, refresh] {
                change();
                refresh();
                Apply();
            });
    }

    std::shared_ptr<Setting> _setting;
    // The object the panel was opened for; the panel closes (and its rows go) when that object goes.
    ICustomObject* _owner = nullptr;
};

} // namespace ObjectCustomSystem

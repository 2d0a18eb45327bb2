#pragma once
// A row of the settings panel, made from a row template for one setting kind and bound to one setting of
// one object. Every button of a row changes its setting, refreshes the row and has the object apply all
// its settings again at once.
#include "engine/core/Behaviour.h"
#include "game/customization/ICustomObject.h"
#include "game/customization/ObjectSetting.h"

#include <memory>

namespace ObjectCustomSystem {

class UISetting : public engine::Behaviour {
public:
    virtual SettingType settingType() const = 0;
    virtual void InsertSetting(std::shared_ptr<ObjectSetting> setting, ICustomObject* owner) = 0;
};

} // namespace ObjectCustomSystem

#pragma once
// What the settings menu sees of a customisable object: its live list of settings, and the operation that
// applies all of them to the object again.
#include "game/customization/ObjectSetting.h"

namespace ObjectCustomSystem {

class ICustomObject {
public:
    virtual ~ICustomObject() = default;
    virtual ObjectSettings& GetSettings() = 0;
    virtual void UpdateSettingsDependencies() = 0;
};

} // namespace ObjectCustomSystem

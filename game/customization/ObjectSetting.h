#pragma once
// One named, editable value of a customisable object. Settings live in memory, one list per spawned
// object; nothing is saved.
#include "game/customization/SettingType.h"

#include <memory>
#include <string>
#include <vector>

namespace ObjectCustomSystem {

class ObjectSetting {
public:
    explicit ObjectSetting(std::string name) : _name(std::move(name)) {}
    virtual ~ObjectSetting() = default;

    // The label of the setting's menu row.
    const std::string& name() const { return _name; }
    virtual SettingType type() const = 0;

private:
    std::string _name;
};

using ObjectSettings = std::vector<std::shared_ptr<ObjectSetting>>;

} // namespace ObjectCustomSystem

#pragma once
// The kind of an object setting, and the kind of settings-menu row that edits it.
#include <cstdint>

namespace ObjectCustomSystem {

enum class SettingType : std::int32_t {
    Range = 0,
    ColorRange = 1,
    InsertWeapon = 2,
    TurretTarget = 3,
    Button = 4, // no setting kind reports it
    Lever = 5,
};

} // namespace ObjectCustomSystem

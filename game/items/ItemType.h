#pragma once
#include <cstdint>

namespace Items {

// What kind of thing a catalogue item is; the menus list each kind separately.
enum class ItemType : int32_t {
    Weapon = 0,
    spawnObject = 1,
};

} // namespace Items

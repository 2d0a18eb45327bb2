#pragma once
#include "game/items/ItemType.h"

namespace engine {
class Component;
}

namespace Items {

// One catalogue entry; its id is its index in the catalogue. The default value is the empty record that
// failed lookups give.
struct HandlerItem {
    bool openByDefault = false;
    ItemType type = ItemType::Weapon;
    // The construction object or kit weapon on a template prototype; not owned, may be null.
    engine::Component* objectItem = nullptr;
};

} // namespace Items

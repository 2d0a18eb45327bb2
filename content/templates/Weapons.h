#pragma once
// The weapon templates: each is a kit holdable item with a small procedural model.
#include "kit/items/HoldableItem.h"

#include <string>
#include <vector>

namespace content {

struct WeaponEntry {
    std::string templateName;
    bool openByDefault;
};

// In catalogue order.
const std::vector<WeaponEntry>& WeaponCatalogue();
void RegisterWeaponTemplates();
kit::HoldableItem* WeaponPrototype(const std::string& templateName);

} // namespace content

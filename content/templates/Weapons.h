#pragma once
// The weapon templates, named as their kit items: two pistols, two rifles, two shotguns, the grenade and the
// katana, each a kit holdable item with a small procedural model and its icon.
#include "kit/items/HoldableItem.h"

#include <string>

namespace content {

void RegisterWeaponTemplates();
kit::HoldableItem* WeaponPrototype(const std::string& templateName);

} // namespace content

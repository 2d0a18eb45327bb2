#pragma once
// The game's data assets: the item catalogue (weapons and construction objects) and the level lists: the
// sandbox maps, the missions and the daily levels. Both are built once per run, after RegisterTemplates.
#include "game/items/ItemHandler.h"
#include "game/levels/LevelsHandler.h"

#include <vector>

namespace content {

// Registers every object template the scenes use: weapons, the player, maps and levels.
void RegisterTemplates();

// One catalogue item: the template it stands for, its kind and whether a fresh install has it unlocked.
struct CatalogueEntry {
    const char* templateName;
    Items::ItemType type;
    bool openByDefault;
};
// In id order.
const std::vector<CatalogueEntry>& CatalogueEntries();
const Items::ItemHandler& ItemCatalogue();
const Management::LevelsHandler& Levels();

} // namespace content

#pragma once
// The game's data assets: the item catalogue (weapons for now; construction objects join it with the tool
// book) and the level lists with their placeholder maps and levels. Both are built once per run, after
// RegisterTemplates.
#include "game/items/ItemHandler.h"
#include "game/levels/LevelsHandler.h"

namespace content {

// Registers every object template the scenes use: weapons, the player, maps and levels.
void RegisterTemplates();

const Items::ItemHandler& ItemCatalogue();
const Management::LevelsHandler& Levels();

} // namespace content

#pragma once
// The item tile template "ItemTile" of the blocks and weapon menus: a light card with the icon above the
// name, a countdown badge and a lock overlay.
namespace UI {
class ItemButton;
}

namespace content::ui {

void RegisterItemTileTemplate();
// The tile's prototype component, which the menus instantiate.
const UI::ItemButton* ItemTilePrototype();

} // namespace content::ui

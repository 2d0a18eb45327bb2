#pragma once
// The play scenes' item menus and their HUD buttons: the blocks menu and the weapon menu on one opaque
// full-screen design, "OpenBlocksMenu" and "OpenWeaponMenu" among the on-screen controls, the tool book's
// panel with "ChangeActionButton", and their desktop shortcuts (B, G, R; Escape on the menus' exits), which
// click the buttons, so a hidden or disabled button's key does nothing.
namespace kit {
class ControlRig;
}

namespace content::ui {

void BuildItemMenus(kit::ControlRig& rig);

} // namespace content::ui

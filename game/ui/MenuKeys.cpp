/*
 * Polls the shortcut keys each frame and passes a press on to its menu, ignoring menus the scene
 * did not bind. Escape is handled before B and G, so if both go down in one frame the closing
 * comes first.
 */
#include "game/ui/MenuKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/ToolBookUI.h"
#include "game/ui/WeaponMenu.h"

namespace UI {

using engine::Input;
using engine::KeyCode;

void MenuKeys::Update() {
    auto* blocks = _blocksMenu.get();
    auto* weapons = _weaponMenu.get();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (blocks && blocks->isOpen())
            blocks->Hide();
        if (weapons && weapons->isOpen())
            weapons->Hide();
    }
    if (blocks && Input::GetKeyDown(KeyCode::B))
        blocks->Show();
    if (weapons && Input::GetKeyDown(KeyCode::G))
        weapons->Show();
    // activeInHierarchy is also false when a parent of the panel is hidden, so R does nothing then
    // either.
    if (auto* book = _toolBookUI.get(); book && Input::GetKeyDown(KeyCode::R))
        if (auto* panel = book->_toolBookUI.get(); panel && panel->activeInHierarchy())
            book->OnPressActionButton();
}

} // namespace UI

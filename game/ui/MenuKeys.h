#pragma once
// Desktop shortcuts for what the HUD's buttons do: B opens the blocks menu, G the weapon menu, Escape closes
// the open one, R steps the tool book's action while its panel is shown.
#include "engine/core/Behaviour.h"

namespace UI {

class BlocksMenu;
class ToolBookUI;
class WeaponMenu;

class MenuKeys : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<BlocksMenu> _blocksMenu;
    engine::Ref<WeaponMenu> _weaponMenu;
    engine::Ref<ToolBookUI> _toolBookUI;

    void Update() override;
};

} // namespace UI

#pragma once
// The tool book's HUD icons, white on clear, 64x64: the book itself (the button's standard look) and one
// per action, in action order: Spawn (a plus), Destroy (a cross), Move (four arrows).
#include "engine/ui/Sprite.h"

#include <vector>

namespace content::ui {

engine::SpritePtr BookIcon();
std::vector<engine::SpritePtr> ActionIcons();

} // namespace content::ui

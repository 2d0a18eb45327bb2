#pragma once
// Sprites by name, for the whole run: icons made once at start-up are found again by the menus, the win
// screen and the roulette. Registering a name again replaces its sprite.
#include "engine/ui/Sprite.h"

#include <string_view>

namespace engine {

class SpriteRegistry {
public:
    // Keeps `sprite` under its own name; a null sprite is ignored.
    static void Register(SpritePtr sprite);
    // The sprite of that name, or none (logged once per name).
    static SpritePtr Get(std::string_view name);
    static bool Contains(std::string_view name);
    static void Clear();
};

} // namespace engine

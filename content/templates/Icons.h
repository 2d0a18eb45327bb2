#pragma once
// Item icons: each drawn once from the parts of the object it stands for and kept in the sprite registry
// under the object's name, so tiles of construction objects and weapons take them alike.
#include "content/templates/Parts.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>

namespace content {

// The registered icon of that name, drawn from `shape` the first time it is asked for.
engine::SpritePtr IconFor(const std::string& name, const std::function<void(Parts&)>& shape);

} // namespace content

#include "content/templates/Icons.h"

#include "engine/ui/SpriteRegistry.h"

namespace content {

engine::SpritePtr IconFor(const std::string& name, const std::function<void(Parts&)>&) {
    if (!engine::SpriteRegistry::Contains(name))
        engine::SpriteRegistry::Register(engine::Sprite::Solid(name, 200, 200, 200));
    return engine::SpriteRegistry::Get(name);
}

} // namespace content

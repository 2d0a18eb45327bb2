#include "content/templates/Icons.h"

#include "engine/core/Template.h"
#include "engine/render/IconRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/SpriteRegistry.h"

namespace content {

namespace {
constexpr int kIconSize = 128; // pixels; tiles scale it down
} // namespace

engine::SpritePtr IconFor(const std::string& name, const std::function<void(Parts&)>& shape) {
    if (engine::SpriteRegistry::Contains(name))
        return engine::SpriteRegistry::Get(name);
    // The parts are built once on a never-awakened template object, so the icon is drawn from the very
    // meshes and colours the object shows, without putting anything into a scene.
    auto& model = engine::Template::Register(name + "Icon", [shape](engine::GameObject& root) {
                      Parts parts(root, PartMode::Visual);
                      shape(parts);
                  }).prototype();
    std::vector<engine::IconPart> parts;
    for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true))
        parts.push_back({renderer->mesh.get(), renderer->transform().localToWorldMatrix(),
                         renderer->drawnMaterial().color});
    auto icon =
        engine::Sprite::Create(name, kIconSize, kIconSize, engine::IconRenderer::Render(parts, kIconSize));
    engine::SpriteRegistry::Register(icon);
    return icon;
}

} // namespace content

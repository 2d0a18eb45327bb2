#include "content/maps/SandboxMaps.h"

#include "content/maps/MapBuilders.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace content {

namespace {
const std::vector<SandboxMap>& Maps() {
    static const std::vector<SandboxMap> maps{
        {"OpenField", {0.49f, 0.69f, 0.92f, 1}, {0, 0.05f, 0}, 0},
        {"TownBlock", {0.62f, 0.72f, 0.85f, 1}, {0, 0.05f, -6}, 0},
        {"HillArena", {0.95f, 0.72f, 0.55f, 1}, {0, 0.05f, -20}, 0},
    };
    return maps;
}
} // namespace

void RegisterSandboxMaps() {
    engine::Template::Register("OpenField", maps::OpenField);
    engine::Template::Register("TownBlock", maps::TownBlock);
    engine::Template::Register("HillArena", maps::HillArena);
}

std::vector<const engine::Template*> SandboxMapTemplates() {
    std::vector<const engine::Template*> templates;
    for (const auto& map : Maps())
        templates.push_back(engine::Template::Get(map.templateName));
    return templates;
}

const SandboxMap& SandboxMapFor(std::optional<int> id) {
    const auto& maps = Maps();
    if (!id || *id < 0 || *id >= static_cast<int>(maps.size())) {
        engine::Log::Warning("There is no sandbox map {0}; opening map 0",
                             id ? std::to_string(*id) : "chosen");
        return maps.front();
    }
    return maps[static_cast<size_t>(*id)];
}

} // namespace content

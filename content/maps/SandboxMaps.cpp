/*
 * Keeps one table of map names and builders that RegisterSandboxMaps turns into templates and
 * SandboxMapTemplates later looks up by name, so registration has to come first.
 */
#include "content/maps/SandboxMaps.h"

#include "content/maps/MapBuilders.h"
#include "engine/core/Template.h"

namespace content {

namespace {
using Builder = void (*)(engine::GameObject&);
struct Map {
    const char* templateName;
    Builder build;
};
// The row order is the order of the returned list, so moving a row changes the map ids.
constexpr Map kMaps[] = {
    {"OpenField", maps::OpenField},
    {"TownBlock", maps::TownBlock},
    {"HillArena", maps::HillArena},
};
} // namespace

void RegisterSandboxMaps() {
    for (const Map& map : kMaps)
        engine::Template::Register(map.templateName, map.build);
}

std::vector<const engine::Template*> SandboxMapTemplates() {
    std::vector<const engine::Template*> templates;
    for (const Map& map : kMaps)
        templates.push_back(engine::Template::Get(map.templateName));
    return templates;
}

} // namespace content

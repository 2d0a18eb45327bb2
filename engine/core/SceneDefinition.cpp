/*
 * Holds one process-wide table of scenes by build index and hands out pointers into it; the
 * function-local static builds the map on first use, so registration may run during static
 * initialisation.
 */
#include "engine/core/SceneDefinition.h"

#include <map>

namespace engine {

namespace {
std::map<int, SceneDefinition>& Definitions() {
    static std::map<int, SceneDefinition> definitions;
    return definitions;
}
} // namespace

void RegisterSceneDefinition(SceneDefinition definition) {
    const int index = definition.buildIndex;
    // Replacing assigns into the existing map node, so pointers returned earlier stay valid and
    // see the new content.
    Definitions()[index] = std::move(definition);
}

const SceneDefinition* FindSceneDefinition(int buildIndex) {
    auto it = Definitions().find(buildIndex);
    return it == Definitions().end() ? nullptr : &it->second;
}

// Scans in ascending build index, so of two scenes sharing a name the lower index wins.
const SceneDefinition* FindSceneDefinition(std::string_view name) {
    for (auto& [index, def] : Definitions())
        if (def.name == name)
            return &def;
    return nullptr;
}

} // namespace engine

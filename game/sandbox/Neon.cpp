/*
 * Writes one colour to the body and the lights; SetColorFrom picks it from a list and passes it to
 * SetColor.
 */
#include "game/sandbox/Neon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Items::SpawnObjects {

void Neon::SetColor(engine::Color color) {
    if (auto* renderer = _meshRenderer.get())
        renderer->material().color = color;
    for (auto& light : _lights)
        if (auto* l = light.get())
            l->color = color;
}

void Neon::SetColorFrom(const std::vector<engine::Color>& colors, int index) {
    if (colors.empty()) {
        if (!_loggedNoColors)
            engine::Log::Warning("Neon {0} has no colours to choose from; it keeps its colour", name());
        _loggedNoColors = true;
        return;
    }
    // With three colours, index 5 takes the last and -1 the first. The empty case must return
    // earlier, as the upper bound would be -1.
    SetColor(colors[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))]);
}

} // namespace Items::SpawnObjects

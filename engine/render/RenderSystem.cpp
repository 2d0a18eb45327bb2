#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullBackend>()) {
    Screen::SetSize(_backend->width(), _backend->height());
}

RenderSystem* RenderSystem::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Render() {
    _backend->BeginFrame();
    int width = _backend->width(), height = _backend->height();
    Screen::SetSize(width, height);
    _builder.Build(_frame, Engine::current().LoadedObjects(false), width, height);
    _drawCalls = _backend->Draw(_frame);
    // Overlays may add or remove overlays; those count from the next frame.
    auto overlays = _overlays;
    for (auto& [id, overlay] : overlays)
        overlay(width, height);
    _backend->Present();
    ++_framesRendered;
}

int RenderSystem::AddOverlay(Overlay overlay) {
    _overlays.emplace_back(_nextOverlay, std::move(overlay));
    return _nextOverlay++;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(_overlays, [id](auto& entry) { return entry.first == id; });
}

} // namespace engine

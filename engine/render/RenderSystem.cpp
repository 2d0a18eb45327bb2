/*
 * Drives a frame through the backend: the builder fills a RenderFrame, the backend draws it, and
 * registered passes and overlays add to the same target before it is presented. Render either does
 * this at once or only marks the frame undrawn, leaving DrawForRead to draw on demand. Passes and
 * overlays share one id counter, so an id is unique across both lists.
 */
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
    if (_drawsEveryFrame) {
        Draw();
        return;
    }
    // Keeps Screen up to date although nothing is drawn; clearing the flag lets the next
    // DrawForRead draw, once per frame.
    Screen::SetSize(_backend->width(), _backend->height());
    _drawnNow = false;
}

void RenderSystem::DrawForRead() {
    if (!_drawnNow)
        Draw();
}

void RenderSystem::Draw() {
    // Comes before the size is read, since the backend may rebuild its targets here to follow the
    // window.
    _backend->BeginFrame();
    int width = _backend->width(), height = _backend->height();
    Screen::SetSize(width, height);
    _builder.Build(_frame, width, height);
    _drawCalls = _backend->Draw(_frame);
    // Passes and overlays may add or remove others; those count from the next frame.
    if (_frame.hasCamera) {
        Matrix4x4 viewProjection = _frame.projection * _frame.view;
        // Looping over a copy keeps the iterators valid when a pass adds or removes entries.
        auto passes = _worldPasses;
        for (auto& [id, pass] : passes)
            _drawCalls += pass(viewProjection);
    }
    auto overlays = _overlays;
    for (auto& [id, overlay] : overlays)
        overlay(width, height);
    _backend->Present();
    ++_framesRendered;
    _drawnNow = true;
}

int RenderSystem::AddOverlay(Overlay overlay) {
    _overlays.emplace_back(_nextId, std::move(overlay));
    return _nextId++;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(_overlays, [id](auto& entry) { return entry.first == id; });
}

int RenderSystem::AddWorldPass(WorldPass pass) {
    _worldPasses.emplace_back(_nextId, std::move(pass));
    return _nextId++;
}

void RenderSystem::RemoveWorldPass(int id) {
    std::erase_if(_worldPasses, [id](auto& entry) { return entry.first == id; });
}

} // namespace engine

#pragma once
// Draws the active scene and the survivors through the main camera once per frame, then runs the
// overlays (screen UI) on the same target, then presents. With the default NullBackend nothing touches
// GL, so headless tests run the same frame logic and can read the draw statistics.
#include "engine/core/EngineSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class RenderSystem : public EngineSystem {
public:
    using Overlay = std::function<void(int width, int height)>;

    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);

    // The render system of the current engine, or null.
    static RenderSystem* current();

    void Render() override;

    // Overlays run in the order added, after the 3D pass, with the target's size in pixels.
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);

    RenderBackend& backend() { return *_backend; }
    // Statistics of the last frame.
    int drawCalls() const { return _drawCalls; }
    const RenderFrame& lastFrame() const { return _frame; }
    long framesRendered() const { return _framesRendered; }

private:
    std::unique_ptr<RenderBackend> _backend;
    FrameBuilder _builder;
    RenderFrame _frame;
    std::vector<std::pair<int, Overlay>> _overlays;
    int _nextOverlay = 1;
    int _drawCalls = 0;
    long _framesRendered = 0;
};

} // namespace engine

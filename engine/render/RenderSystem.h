#pragma once
// Draws the active scene and the survivors through the main camera once per frame, then runs the world
// passes (world-space UI) into the same colour and depth buffers, then the overlays (screen UI) on the
// same target, then presents. With the default NullBackend nothing touches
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
    // Draws into the 3D scene with the camera's world-to-clip matrix; returns its draw calls.
    using WorldPass = std::function<int(const Matrix4x4& viewProjection)>;

    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);

    // The render system of the current engine, or null.
    static RenderSystem* current();

    void Render() override;
    // Whether Render draws every frame (the default). Headless game runs turn it off, so a frame is drawn
    // only when its pixels are read: Screenshot::Save calls DrawForRead first.
    bool drawsEveryFrame() const { return _drawsEveryFrame; }
    void SetDrawsEveryFrame(bool every) { _drawsEveryFrame = every; }
    // Draws the scene as it stands now, unless this frame was drawn already.
    void DrawForRead();

    // Overlays run in the order added, after the 3D pass, with the target's size in pixels.
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);
    // World passes run in the order added, after the scene's meshes, lines and particles, with the depth
    // buffer bound, on frames that have a camera. Their draw calls count in drawCalls().
    int AddWorldPass(WorldPass pass);
    void RemoveWorldPass(int id);

    RenderBackend& backend() { return *_backend; }
    // Statistics of the last frame.
    int drawCalls() const { return _drawCalls; }
    const RenderFrame& lastFrame() const { return _frame; }
    long framesRendered() const { return _framesRendered; } // frames drawn

private:
    void Draw();

    std::unique_ptr<RenderBackend> _backend;
    FrameBuilder _builder;
    RenderFrame _frame;
    std::vector<std::pair<int, Overlay>> _overlays;
    std::vector<std::pair<int, WorldPass>> _worldPasses;
    int _nextId = 1;
    int _drawCalls = 0;
    long _framesRendered = 0;
    bool _drawsEveryFrame = true;
    bool _drawnNow = false; // the last frame (or a read since) was drawn
};

} // namespace engine

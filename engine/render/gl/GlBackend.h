#pragma once
// Draws frames with OpenGL 3.3 core: a shadow map pass for the sun, the sky's gradient, instanced lit
// batches (textured, hemisphere ambient, sun with 3x3 filtered shadows, up to eight point lights, distance
// fog), stencil outlines, unlit lines and blended particles. It always draws into its own framebuffer;
// Present copies that to the window, so the last frame stays readable for screenshots on every context.
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

#include <cstddef>
#include <memory>

namespace engine {

class GlBackend : public RenderBackend {
public:
    static constexpr int kShadowMapSize = 2048;

    explicit GlBackend(std::unique_ptr<GlContext> context);
    ~GlBackend() override;

    // False when the shaders or framebuffers could not be made (logged); such a backend draws nothing.
    bool ok() const { return _ok; }
    GlContext& context() { return *_context; }

    // The context's drawable (the targets follow it at the next BeginFrame); the targets' size while the
    // drawable has none (a minimised window).
    int width() const override;
    int height() const override;
    void BeginFrame() override;
    int Draw(const RenderFrame& frame) override;
    void Present() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    bool hasGl() const override { return true; }
    bool isWindow() const override { return _context->isWindow(); }
    void Resize(int width, int height) override;

protected:
    bool SwitchFullScreen(bool on) override;

private:
    bool CreateTargets(int width, int height);
    void FreeTargets();
    bool CreateShadowMap();
    void UploadInstances(const RenderFrame& frame);
    int DrawBatch(const MeshBatch& batch, size_t firstInstance);
    void SetLitUniforms(const RenderFrame& frame);
    int DrawSky(const RenderFrame& frame);
    int DrawOutlines(const RenderFrame& frame, const float* viewProj);
    int DrawUnlit(const RenderFrame& frame, const float* viewProj);

    std::unique_ptr<GlContext> _context;
    bool _ok = false;
    int _width = 0, _height = 0;
    unsigned _framebuffer = 0, _colorBuffer = 0, _depthBuffer = 0;
    unsigned _shadowFramebuffer = 0, _shadowTexture = 0;
    // Instance data goes to a few buffers in turn, each kept at its size (grown, never shrunk), so a frame
    // neither respecifies nor overwrites a buffer that a frame still in flight reads.
    static constexpr int kInstanceBuffers = 3;
    unsigned _instanceBuffers[kInstanceBuffers] = {};
    size_t _instanceCapacity[kInstanceBuffers] = {};
    int _instanceSlot = 0;
    unsigned _unlitArray = 0, _unlitBuffer = 0;
    GlProgram _lit, _depth, _outline, _unlit, _sky;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    std::vector<InstanceData> _instances;
    std::vector<ColorVertex> _unlitVertices;
    std::vector<size_t> _batchStart, _outlineStart;
};

} // namespace engine

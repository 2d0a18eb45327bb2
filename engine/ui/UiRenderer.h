#pragma once
// Draws the UI with OpenGL 3.3: the world-space canvases into the 3D scene (depth-tested against it, both
// faces shown, depth buffer left as it is) and the screen canvases over whatever the frame holds. Each is
// one batch of quads per frame, grouped by texture (sprites, a white texel for plain colour, the glyph
// atlas for text) and clip. Needs a current GL context, unless made without GL: then it builds the same
// batches and counts the draw calls they would take (the null backend's way). AttachTo registers one
// with the render system: a world pass and a screen overlay.
#include "engine/core/Matrix4x4.h"
#include "engine/ui/internal/FontAtlas.h"
#include "engine/ui/internal/UiBatch.h"

#include <map>
#include <memory>

namespace engine {

class GlProgram;
class RenderSystem;

class UiRenderer {
public:
    struct Attachment {
        int overlay = 0, worldPass = 0;
    };

    explicit UiRenderer(bool gl = true);
    // Frees its GL objects, so the context must still be current (the render system drops its overlays
    // before its backend).
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out and draws every screen canvas into the current framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);
    // Lays out and draws every world-space canvas into the current framebuffer and viewport, seen
    // through `viewProjection`; returns the draw calls.
    int DrawWorld(const Matrix4x4& viewProjection);
    // Frees the GL objects now; needs the context current.
    void Release();
    // Adds a world pass and an overlay that draw the UI on every frame of `render` (counting only, when
    // its backend has no GL). The overlay also keeps Input::screenSize equal to the target size, so input
    // and layout use the drawn pixels.
    static Attachment AttachTo(RenderSystem& render);
    static void Detach(RenderSystem& render, Attachment attachment);

    // Draw calls of the last Draw and DrawWorld.
    int drawCalls() const { return _drawCalls; }
    int worldDrawCalls() const { return _worldDrawCalls; }

private:
    bool Ready();
    void UploadAtlas();
    int Submit(const UiBatch& batch, const Matrix4x4& toClip, bool world);
    unsigned TextureFor(const Sprite* sprite, const UiBatch& batch);

    struct Cached {
        std::weak_ptr<const Sprite> sprite;
        unsigned texture = 0;
    };
    bool _gl;
    FontAtlas _fonts;
    UiBatch _batch, _worldBatch;
    std::map<const Sprite*, Cached> _textures;
    std::unique_ptr<GlProgram> _program;
    unsigned _vao = 0, _vbo = 0, _ebo = 0, _white = 0, _atlas = 0;
    int _atlasHeight = 0; // of the GL texture; 0 before the first upload
    int _uMatrix = -1, _uMode = -1;
    bool _initDone = false, _ok = false;
    int _drawCalls = 0, _worldDrawCalls = 0;
};

} // namespace engine

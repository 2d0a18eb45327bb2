#pragma once
// Draws the screen canvases with OpenGL 3.3 over whatever the frame already holds: one batch of quads per
// frame, grouped by texture (sprites, a white texel for plain colour, the glyph atlas for text) and clip.
// Needs a current GL context. AttachTo registers one as an overlay of the render system, drawn after the
// 3D scene when the backend has GL (headless null backends skip it).
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiBatch.h"

#include <map>
#include <memory>

namespace engine {

class GlProgram;
class RenderSystem;

class UiRenderer {
public:
    UiRenderer();
    // Frees its GL objects, so the context must still be current (the render system drops its overlays
    // before its backend).
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out and draws every screen canvas into the current framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);
    // Frees the GL objects now; needs the context current.
    void Release();
    // Adds an overlay that draws the UI on every frame of `render`; returns the overlay id. The overlay
    // also keeps Input::screenSize equal to the target size, so input and layout use the drawn pixels.
    static int AttachTo(RenderSystem& render);

    // Draw calls of the last Draw.
    int drawCalls() const { return _drawCalls; }

private:
    bool Init();
    unsigned TextureFor(const Sprite* sprite);

    struct Cached {
        std::weak_ptr<const Sprite> sprite;
        unsigned texture = 0;
    };
    FontAtlas _fonts;
    UiBatch _batch;
    std::map<const Sprite*, Cached> _textures;
    std::unique_ptr<GlProgram> _program;
    unsigned _vao = 0, _vbo = 0, _ebo = 0, _white = 0, _atlas = 0;
    unsigned _atlasVersion = 0;
    int _uScreen = -1, _uMode = -1;
    bool _initDone = false, _ok = false;
    int _drawCalls = 0;
};

} // namespace engine

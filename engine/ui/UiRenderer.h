#pragma once
// Draws the screen canvases with OpenGL 3.3 over whatever the frame already holds: one batch of quads per
// frame, grouped by texture (sprites, a white texel for plain colour, the glyph atlas for text) and clip.
// Needs a current GL context, also when it is destroyed (it frees its GL objects); the render system
// calls Draw as an overlay after the 3D scene.
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiBatch.h"

#include <map>
#include <memory>

namespace engine {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out and draws every screen canvas into the current framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);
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
    unsigned _program = 0, _vao = 0, _vbo = 0, _ebo = 0, _white = 0, _atlas = 0;
    unsigned _atlasVersion = 0;
    int _uScreen = -1, _uMode = -1;
    bool _initDone = false, _ok = false;
    int _drawCalls = 0;
};

} // namespace engine

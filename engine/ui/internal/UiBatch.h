#pragma once
// The UI of every screen canvas as one list of coloured, textured quads in screen pixels, in drawing
// order, grouped into commands that share a texture and a clip rectangle. The world-space canvases build
// the same way into world-space quads instead. Building needs no GL, so the cost of a frame's UI
// submission can be measured headless.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

class FontAtlas;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;

class UiBatch {
public:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a; // screen pixels at z 0, or world space
    };
    struct Command {
        const Sprite* sprite = nullptr; // none: plain colour, unless text
        bool text = false;              // sampled from the glyph atlas as coverage
        bool clipped = false;
        Rect clip; // screen pixels, when clipped (world quads are clipped as they are built)
        int firstIndex = 0;
        int indexCount = 0;
    };

    // Walks every enabled screen canvas (lowest sort order first); `fonts` may be null to skip text.
    void Build(FontAtlas* fonts);
    // Walks every enabled world-space canvas, farthest from the camera first (so blending and the
    // depth-tested, depth-read-only drawing layer them), into world-space quads.
    void BuildWorld(FontAtlas* fonts, const Matrix4x4& viewProjection);
    // Glyphs on world canvases render at this many pixels per canvas unit of font size.
    static constexpr float kWorldTextScale = 2.0f;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<Command>& commands() const { return _commands; }
    // Sprites referenced by the commands, kept alive until the next Build.
    const std::vector<SpritePtr>& sprites() const { return _sprites; }

private:
    struct Clip {
        bool on = false;
        Rect rect;
    };
    // What a button passes to what it holds: while pressed, all of it draws a little smaller about the
    // button's centre; while disabled, all of it takes the disabled tint.
    struct Held {
        bool pressed = false;
        Vector2 centre;
        Color tint = Color::white();
    };
    static constexpr float kPressedScale = 0.93f;
    void Begin(FontAtlas* fonts, bool world);
    void Walk(GameObject& go, const RectTransform::Space& space, float scale, Clip clip, Held held);
    void AddImage(const Image& image, Rect r, Color tint, Clip clip);
    void AddRawImage(const RawImage& image, Rect r, Color tint, Clip clip);
    void AddText(const Text& text, Rect r, float scale, Color tint, Clip clip);
    void Quad(Rect r, Rect uv, Color color, const Sprite* sprite, bool text, Clip clip);
    // Glyph quads are built in atlas pixels; this turns them into 0..1 of the atlas as it ends up.
    void NormaliseGlyphUvs();

    FontAtlas* _fonts = nullptr;
    bool _world = false;
    Matrix4x4 _toWorld; // world canvases: from the walked units to world space
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Command> _commands;
    std::vector<SpritePtr> _sprites;
};

} // namespace engine

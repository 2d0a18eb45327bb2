/*
 * Turns the canvases' object trees into vertices, indices and draw commands. Build and BuildWorld
 * both start with Begin, which empties the lists, so a batch holds only the result of its last
 * build. Walk goes down each tree, works out an object's rectangle, tint and clip, and hands its
 * graphics to AddImage, AddRawImage or AddText, which all end in Quad. Quad extends the last
 * command or opens a new one, so the lists keep drawing order. NormaliseGlyphUvs must come last,
 * once the walk can no longer make the atlas grow.
 */
#include "engine/ui/internal/UiBatch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect Scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// Rectangles that don't overlap give zero size, not a negative one: spans 0..10 and 20..30 have a
// minimum of 20 and a maximum of 10, which is raised to 20.
Rect Intersect(Rect a, Rect b) {
    Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 max{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    return Rect::MinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

// The state tint of a button or slider that shows itself through this graphic; `held` for any other.
Color TintFor(const Graphic& g, Color held) {
    // Goes from the graphic's own object up to the root; the nearest selectable that targets it
    // wins.
    for (Transform* t = &g.transform(); t; t = t->parent())
        for (auto* s : t->gameObject().GetComponents<Selectable>()) {
            Graphic* target = s->targetGraphic ? s->targetGraphic.get() : s->GetComponent<Graphic>();
            if (target == &g)
                return s->currentTint();
        }
    return held;
}

// The upper end leaves out U+FFFD, so a replaced broken byte wraps like a Latin letter, not like a
// CJK character.
bool IsCjk(char32_t c) {
    return c >= 0x2E80 && c <= 0xFFEF;
}

// Clip-space depth of a point: grows with the distance in front of the camera, for any projection.
float ClipDepth(const Matrix4x4& m, Vector3 p) {
    // Not divided by w, which turns negative behind a perspective camera and would upset the
    // order.
    return m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
}

// A laid-out line without its newline; width is the sum of the advances, not the extent of the
// ink.
struct Line {
    std::vector<char32_t> chars;
    float width = 0;
};

} // namespace

void UiBatch::Begin(FontAtlas* fonts, bool world) {
    _fonts = fonts;
    _world = world;
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _sprites.clear();
}

void UiBatch::Build(FontAtlas* fonts) {
    Begin(fonts, false);
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        auto* rt = canvas->rectTransform();
        if (!rt || canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
            continue;
        Walk(canvas->gameObject(), rt->RootSpace(), canvas->scaleFactor(), {}, {});
    }
    NormaliseGlyphUvs();
}

void UiBatch::BuildWorld(FontAtlas* fonts, const Matrix4x4& viewProjection) {
    Begin(fonts, true);
    std::vector<std::pair<float, Canvas*>> canvases;
    for (Canvas* canvas : Canvas::RootsInDrawOrder())
        if (canvas->rectTransform() && canvas->renderMode == Canvas::RenderMode::WorldSpace)
            canvases.emplace_back(ClipDepth(viewProjection, canvas->transform().position()), canvas);
    // Stable, so canvases at equal depth keep the order RootsInDrawOrder gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Walk in units of kWorldTextScale per canvas unit, so glyphs rasterise finer than one per unit.
    const float k = kWorldTextScale;
    // Undoes the walk's scale before the canvas's own matrix applies: with k at 2, a point at 50
    // canvas units is walked as 100 and comes back to 50.
    Matrix4x4 shrink = Matrix4x4::TRS({}, Quaternion::identity(), {1 / k, 1 / k, 1});
    for (auto& [depth, canvas] : canvases) {
        _toWorld = canvas->transform().localToWorldMatrix() * shrink;
        Walk(canvas->gameObject(), canvas->rectTransform()->RootSpace(), k, {}, {});
    }
    NormaliseGlyphUvs();
}

void UiBatch::NormaliseGlyphUvs() {
    if (!_fonts)
        return;
    // The height is read after the walk, since any Get may have made the atlas taller. In a 1024
    // by 2048 atlas, pixel (512, 512) becomes (0.5, 0.25).
    const float du = 1.0f / FontAtlas::kWidth, dv = 1.0f / static_cast<float>(_fonts->height());
    for (const Command& cmd : _commands) {
        if (!cmd.text)
            continue;
        // The first of a quad's six indices is its first vertex, so each of the four is scaled
        // once; following all six would scale the two shared corners twice.
        for (int i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6)
            for (std::uint32_t k = _indices[static_cast<size_t>(i)], end = k + 4; k < end; ++k) {
                _vertices[k].u *= du;
                _vertices[k].v *= dv;
            }
    }
}

void UiBatch::Walk(GameObject& go, const RectTransform::Space& space, float scale, Clip clip, Held held) {
    Rect screen = Scaled(space.WorldRect(), scale);
    if (!held.pressed)
        if (auto* button = go.GetComponent<Button>(); button && button->pressed() && button->IsInteractable())
            held = {true, screen.center(), held.tint};
    if (held.pressed) {
        // Everything below the button shrinks about this one centre: a button from x 100 to 300
        // ends up at 107 to 293. The layout in `space` stays unshrunk, so children don't shrink
        // twice.
        Vector2 c = held.centre;
        screen = {c.x + (screen.x - c.x) * kPressedScale, c.y + (screen.y - c.y) * kPressedScale,
                  screen.width * kPressedScale, screen.height * kPressedScale};
    }
    // Kept from before this object's own disabled tint: its graphics use their selectable's
    // currentTint or what came from above, and only the children get the new tint.
    Color inherited = held.tint;
    for (auto* s : go.GetComponents<Selectable>())
        if (!s->IsInteractable())
            held.tint = s->disabledColor; // its label and icons fade with it
    for (auto* g : go.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled())
            continue;
        Color tint = TintFor(*g, inherited);
        if (auto* image = dynamic_cast<Image*>(g))
            AddImage(*image, screen, tint, clip);
        else if (auto* raw = dynamic_cast<RawImage*>(g))
            AddRawImage(*raw, screen, tint, clip);
        else if (auto* text = dynamic_cast<Text*>(g))
            AddText(*text, screen, scale, tint, clip);
    }
    // Set after the object's own graphics, so a mask cuts its children but not itself.
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled())
        clip = {true, clip.on ? Intersect(clip.rect, screen) : screen};
    // Children draw over their parent. One that is inactive or has no RectTransform is left out
    // with its whole subtree.
    for (Transform* t : go.transform().children()) {
        GameObject& child = t->gameObject();
        auto* rt = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
        if (rt)
            Walk(child, rt->ComputeIn(space), scale, clip, held);
    }
}

void UiBatch::AddImage(const Image& image, Rect r, Color tint, Clip clip) {
    Color c = image.color * tint;
    if (c.a <= 0)
        return;
    const Sprite* sprite = image.sprite.get();
    if (sprite)
        _sprites.push_back(image.sprite);
    // Fits the sprite's shape into the box, centred: a 200 by 100 sprite in a 300 by 100 box
    // becomes 200 by 100, starting 50 further right.
    if (image.preserveAspect && sprite && sprite->height() > 0 && r.height > 0) {
        float aspect = static_cast<float>(sprite->width()) / sprite->height();
        Vector2 size = r.width / r.height > aspect ? Vector2{r.height * aspect, r.height}
                                                   : Vector2{r.width, r.width / aspect};
        r = {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
    }
    Rect uv{0, 0, 1, 1};
    if (image.type == Image::Type::Filled) {
        // A broken fill (NaN) draws nothing rather than NaN-sized quads.
        float fill = std::isfinite(image.fillAmount) ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 0.0f;
        if (fill <= 0)
            return;
        // Quad and uv shrink alike, so the image is cut, not squeezed: a fill of 0.25 shows its
        // left quarter.
        r.width *= fill;
        uv.width = fill;
    }
    Quad(r, uv, c, sprite, false, clip);
}

void UiBatch::AddRawImage(const RawImage& image, Rect r, Color tint, Clip clip) {
    Color c = image.color * tint;
    if (c.a <= 0)
        return;
    if (image.texture)
        _sprites.push_back(image.texture);
    Quad(r, image.uvRect, c, image.texture.get(), false, clip);
}

void UiBatch::AddText(const Text& text, Rect r, float scale, Color tint, Clip clip) {
    Color c = text.color * tint;
    if (!_fonts || !_fonts->loaded() || text.text.empty() || c.a <= 0)
        return;
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    // Break into lines: at newlines, and when wrapping at the last space (or before a CJK character).
    std::vector<Line> lines(1);
    // Index of the last space in the current line from which a word can be carried over; -1 when
    // there is none.
    int lastBreak = -1;
    for (char32_t ch : FontAtlas::DecodeUtf8(text.text)) {
        if (ch == U'\n') {
            lines.emplace_back();
            lastBreak = -1;
            continue;
        }
        Line& line = lines.back();
        float advance = _fonts->Get(ch, px).advance;
        // An empty line takes its character whatever the width, so a very narrow box gets one
        // character per line and no empty lines.
        if (text.wrap && !line.chars.empty() && line.width + advance > r.width) {
            Line next;
            if (IsCjk(ch) || lastBreak < 0 || ch == U' ') {
                // break here (an overflowing space ends the line; the word before it fits)
            } else {
                // With advances of 10 and a width of 40, "ab cd" overflows at d: c moves to the
                // next line, the first is cut to "ab", and d then joins c.
                next.chars.assign(line.chars.begin() + lastBreak + 1, line.chars.end());
                line.chars.resize(lastBreak);
            }
            line.width = 0;
            for (char32_t k : line.chars)
                line.width += _fonts->Get(k, px).advance;
            for (char32_t k : next.chars)
                next.width += _fonts->Get(k, px).advance;
            lines.push_back(std::move(next));
            lastBreak = -1;
            if (ch == U' ')
                continue;
        }
        // Fetched again, because the push_back above may have moved the lines and left `line`
        // dangling.
        Line& cur = lines.back();
        if (ch == U' ')
            lastBreak = static_cast<int>(cur.chars.size());
        else if (IsCjk(ch))
            lastBreak = -1;
        cur.chars.push_back(ch);
        cur.width += advance;
    }
    float lineHeight = _fonts->LineHeight(px) * text.lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // AnchorY splits the spare height: a block of 40 in a height of 100 at 0.5 starts 30 below the
    // top.
    float top = r.yMax() - (r.height - blockHeight) * (1.0f - AnchorY(text.alignment));
    float baseline = top - _fonts->Ascender(px);
    for (const Line& line : lines) {
        float pen = std::round(r.x + (r.width - line.width) * AnchorX(text.alignment));
        for (char32_t ch : line.chars) {
            FontAtlas::Glyph g = _fonts->Get(ch, px);
            if (g.width > 0) {
                // The lower edge is baseline + top - height. Only the drawn position is rounded;
                // `baseline` keeps its fraction, so errors don't add up over the lines.
                Rect quad{pen + g.left, std::round(baseline) + g.top - g.height, static_cast<float>(g.width),
                          static_cast<float>(g.height)};
                // In atlas pixels until the build ends: the atlas may still grow taller meanwhile.
                Rect uv{static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.width),
                        static_cast<float>(g.height)};
                Quad(quad, uv, c, nullptr, true, clip);
            }
            pen += g.advance;
        }
        baseline -= lineHeight;
    }
}

void UiBatch::Quad(Rect r, Rect uv, Color c, const Sprite* sprite, bool text, Clip clip) {
    if (clip.on && (r.xMax() <= clip.rect.x || r.x >= clip.rect.xMax() || r.yMax() <= clip.rect.y ||
                    r.y >= clip.rect.yMax()))
        return; // wholly clipped away
    if (clip.on && _world) {
        // No scissor in world space: cut the quad and its uv to the clip rectangle here.
        Rect cut = Intersect(r, clip.rect);
        if (r.width <= 0 || r.height <= 0)
            return;
        // For a quad from 0 to 100 cut to 25..100, du is 0.01 and a full uv becomes 0.25 to 1. The
        // size test above keeps this from dividing by zero.
        float du = uv.width / r.width, dv = uv.height / r.height;
        uv = {uv.x + (cut.x - r.x) * du, uv.y + (cut.y - r.y) * dv, cut.width * du, cut.height * dv};
        r = cut;
        clip.on = false;
    }
    // Only the last command may grow; joining an earlier one would change what draws over what.
    bool same = !_commands.empty() && _commands.back().sprite == sprite && _commands.back().text == text &&
                _commands.back().clipped == clip.on && (!clip.on || _commands.back().clip == clip.rect);
    if (!same)
        _commands.push_back({sprite, text, clip.on, clip.rect, static_cast<int>(_indices.size()), 0});
    auto base = static_cast<std::uint32_t>(_vertices.size());
    // Corners run anticlockwise from the lower left, and the two triangles below share the
    // diagonal from corner 0 to corner 2.
    const float xs[] = {r.x, r.xMax(), r.xMax(), r.x}, ys[] = {r.y, r.y, r.yMax(), r.yMax()};
    const float us[] = {uv.x, uv.xMax(), uv.xMax(), uv.x}, vs[] = {uv.y, uv.y, uv.yMax(), uv.yMax()};
    for (int i = 0; i < 4; ++i) {
        Vector3 p{xs[i], ys[i], 0};
        if (_world)
            p = _toWorld.MultiplyPoint(p);
        _vertices.push_back({p.x, p.y, p.z, us[i], vs[i], c.r, c.g, c.b, c.a});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + i);
    _commands.back().indexCount += 6;
}

} // namespace engine

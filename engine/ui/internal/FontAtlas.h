#pragma once
// Glyphs for the UI's text, rendered with FreeType into one greyscale atlas (coverage, 0..255) as they are
// first needed. DejaVu Sans covers Latin, Greek and Cyrillic; the WenQuanYi Micro Hei fallback covers CJK
// ("分数", "旋转!"). A missing font file gives one log line and text that draws nothing.
// A glyph keeps its place for as long as the atlas lives: when full, the atlas grows taller, so texts
// drawn earlier in a frame never lose theirs. Only at its largest does it start over, and only between
// frames (EndFrame); glyphs that found no room in that frame draw from the next one.
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FontAtlas {
public:
    struct Glyph {
        int x = 0, y = 0;          // the bitmap's lower-left corner in the atlas, pixels
        int width = 0, height = 0; // bitmap size, pixels; none while the atlas has no room for it
        int left = 0, top = 0;     // bitmap offset from the pen on the baseline (y up)
        float advance = 0;         // pen movement, pixels
    };
    static constexpr int kWidth = 1024;
    static constexpr int kStartHeight = 1024, kMaxHeight = 8192; // the height doubles as it fills

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool loaded() const { return !_faces.empty(); }
    // The glyph of a code point at a pixel size, rendering it on first use.
    Glyph Get(char32_t codePoint, int pixelSize);
    float Ascender(int pixelSize) const;
    float LineHeight(int pixelSize) const;

    // kWidth x height() coverage bytes, bottom row first.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    int height() const { return _height; }
    // True once a glyph found no room at the largest height; EndFrame then clears the atlas.
    bool full() const { return _full; }
    // The rows [first, second) whose pixels changed since the last call, so the renderer uploads only
    // those (all of them after a clear; a change of height needs a full upload anyway).
    std::pair<int, int> TakeChangedRows();
    // Between frames: a full atlas starts over, so the next frame renders only the glyphs it draws.
    void EndFrame();

    // Invalid bytes become U+FFFD, so broken strings still show where they break.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);

private:
    void* FaceFor(char32_t codePoint);
    void Render(void* face, char32_t codePoint, int pixelSize, Glyph& glyph);
    void Clear();

    void* _library = nullptr;
    std::vector<void*> _faces;
    std::map<std::pair<char32_t, int>, Glyph> _glyphs;
    std::vector<std::uint8_t> _pixels;
    int _height = kStartHeight;
    int _penX = 1, _penY = 1, _rowHeight = 0;
    int _changedFrom = 0, _changedTo = kStartHeight;
    bool _full = false;
};

} // namespace engine

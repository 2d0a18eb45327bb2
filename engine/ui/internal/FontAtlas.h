#pragma once
// Glyphs for the UI's text, rendered with FreeType into one greyscale atlas (coverage, 0..255) as they are
// first needed. DejaVu Sans covers Latin, Greek and Cyrillic; the WenQuanYi Micro Hei fallback covers CJK
// ("分数", "旋转!"). A missing font file gives one log line and text that draws nothing.
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FontAtlas {
public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // atlas coordinates, 0..1
        int width = 0, height = 0;            // bitmap size, pixels
        int left = 0, top = 0;                // bitmap offset from the pen on the baseline (y up)
        float advance = 0;                    // pen movement, pixels
    };
    static constexpr int kSize = 1024;

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool loaded() const { return !_faces.empty(); }
    // The glyph of a code point at a pixel size, rendering it on first use.
    Glyph Get(char32_t codePoint, int pixelSize);
    float Ascender(int pixelSize) const;
    float LineHeight(int pixelSize) const;

    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // Bumped when pixels change, so the renderer knows to upload again.
    unsigned version() const { return _version; }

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
    int _penX = 1, _penY = 1, _rowHeight = 0;
    unsigned _version = 1;
};

} // namespace engine

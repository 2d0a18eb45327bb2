/*
 * Renders glyphs with FreeType on first request and packs them into one single-channel bitmap,
 * left to right in rows. Get caches each result by code point and clamped size, and Render places
 * the pixels and widens the range of changed rows that TakeChangedRows hands over for upload. The
 * bitmap doubles in height when it runs out of room; at the limit it is only marked full, and
 * EndFrame empties it. Positions returned by Get therefore hold until EndFrame or Clear.
 */
#include "engine/ui/internal/FontAtlas.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Order matters: FaceFor takes the first face that has the character, so later fonts only fill
// gaps.
constexpr const char* kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

FT_Face Face(void* f) {
    return static_cast<FT_Face>(f);
}

} // namespace

FontAtlas::FontAtlas() : _pixels(static_cast<size_t>(kWidth) * kStartHeight, 0) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("FreeType failed to start; UI text will not be drawn");
        return;
    }
    _library = lib;
    for (const char* path : kFonts) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, path, 0, &face) == 0)
            _faces.push_back(face);
        else
            Log::Warning("Font {0} could not be loaded", path);
    }
}

FontAtlas::~FontAtlas() {
    // Faces go first, since closing the library also destroys any face still open in it.
    for (void* f : _faces)
        FT_Done_Face(Face(f));
    if (_library)
        FT_Done_FreeType(static_cast<FT_Library>(_library));
}

std::vector<char32_t> FontAtlas::DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow, and -1 marks a byte that
        // cannot start a character. 0xE2 >> 4 is 14, so two follow: E2 82 AC builds 0x2, 0x82,
        // then 0x20AC.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms (a hidden "\n" in two bytes), surrogates and values past U+10FFFF are invalid too.
        constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kShortest[std::max(extra, 0)] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips only one byte, so a good character after a broken lead survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void* FontAtlas::FaceFor(char32_t codePoint) {
    for (void* f : _faces)
        if (FT_Get_Char_Index(Face(f), codePoint) != 0)
            return f;
    return _faces.empty() ? nullptr : _faces.front(); // draws the font's missing-glyph box
}

float FontAtlas::Ascender(int pixelSize) const {
    // A fixed share of the size, whichever font supplies the glyph: size 16 gives 14.88, rounded
    // to 15, and a line height of 18.72, rounded to 19.
    return std::round(pixelSize * 0.93f);
}
float FontAtlas::LineHeight(int pixelSize) const {
    return std::round(pixelSize * 1.17f);
}

void FontAtlas::Clear() {
    _pixels.assign(static_cast<size_t>(kWidth) * kStartHeight, 0);
    _height = kStartHeight;
    _glyphs.clear();
    _penX = _penY = 1;
    _rowHeight = 0;
    // All rows count as changed, because the uploader sends only changed rows when the height
    // stays the same.
    _changedFrom = 0;
    _changedTo = _height;
    _full = false;
}

void FontAtlas::EndFrame() {
    if (_full)
        Clear();
}

std::pair<int, int> FontAtlas::TakeChangedRows() {
    std::pair<int, int> rows{_changedFrom, std::max(_changedFrom, _changedTo)};
    // An inverted range means nothing has changed; the next glyph's min and max replace both ends.
    _changedFrom = _height;
    _changedTo = 0;
    return rows;
}

FontAtlas::Glyph FontAtlas::Get(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    Glyph glyph;
    if (void* face = FaceFor(codePoint))
        Render(face, codePoint, pixelSize, glyph);
    // Glyphs without pixels are cached too, so a failed one is not tried again until the atlas is
    // cleared.
    return _glyphs[key] = glyph;
}

void FontAtlas::Render(void* f, char32_t codePoint, int pixelSize, Glyph& glyph) {
    FT_Face face = Face(f);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0)
        return;
    const FT_Bitmap& bmp = face->glyph->bitmap;
    // FreeType gives the advance in 64ths of a pixel, so 640 means 10. It is set before the early
    // returns below, so spaces and glyphs that find no room still move the text on.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    int w = static_cast<int>(bmp.width), h = static_cast<int>(bmp.rows);
    if (w == 0 || h == 0 || w + 2 > kWidth || h + 2 > kMaxHeight)
        return;
    // One empty column and row separate glyphs, so linear filtering does not pick up a neighbour:
    // a glyph 8 wide at x 1 covers 1 to 8, and the next starts at 10.
    if (_penX + w + 1 > kWidth) {
        _penX = 1;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    // Taller rather than cleared: quads already built this frame still point at their glyphs.
    while (_penY + h + 1 > _height) {
        if (_height >= kMaxHeight) {
            _full = true; // drawn without this glyph until EndFrame makes room
            return;
        }
        _height *= 2;
        // The width never changes, so existing rows keep their offsets and the new ones are added
        // at the end.
        _pixels.resize(static_cast<size_t>(kWidth) * _height, 0);
    }
    // FreeType rows run top-down; the atlas is stored bottom-up like every UI texture.
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = bmp.buffer + row * bmp.pitch;
        // For a glyph 3 high at _penY 5, source row 0 lands in row 7 and row 2 in row 5.
        int dstRow = _penY + (h - 1 - row);
        std::copy(src, src + w, _pixels.begin() + static_cast<long>(dstRow) * kWidth + _penX);
    }
    glyph.x = _penX;
    glyph.y = _penY;
    glyph.width = w;
    glyph.height = h;
    _changedFrom = std::min(_changedFrom, _penY);
    _changedTo = std::max(_changedTo, _penY + h);
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
}

} // namespace engine

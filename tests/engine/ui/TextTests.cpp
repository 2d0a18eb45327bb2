/*
 * Checks text from bytes to glyph quads: UTF-8 decoding, line wrapping, and the atlas that holds
 * the glyph pixels. The drawing tests build a batch straight from the fixture's canvas and read
 * its vertices, while the atlas tests add up pixel coverage to show that glyphs survive when the
 * atlas grows or fills. Tests that need real glyphs are skipped on a machine without the UI fonts.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/internal/FontAtlas.h"
#include "engine/ui/internal/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::FontAtlas;

namespace {

// The atlas coverage under each of the batch's first `count` quads (glyph quads, in drawing order).
std::vector<long> Coverage(const engine::UiBatch& batch, const FontAtlas& fonts, size_t count) {
    std::vector<long> sums;
    const auto& v = batch.vertices();
    // Each quad has four vertices, and vertices 0 and 2 are opposite corners. A batch with fewer
    // quads than asked for gives a shorter list, so callers check its size.
    for (size_t q = 0; q < count && q * 4 + 2 < v.size(); ++q) {
        const auto &lo = v[q * 4], &hi = v[q * 4 + 2];
        auto x0 = std::lround(lo.u * FontAtlas::kWidth), x1 = std::lround(hi.u * FontAtlas::kWidth);
        // Texture coordinates are fractions of the atlas, so v must be scaled by the height the
        // atlas has now. If the height doubled, the same pixel row would need half its old v, and
        // a quad left with the old one would cover the wrong rows.
        auto y0 = std::lround(lo.v * fonts.height()), y1 = std::lround(hi.v * fonts.height());
        long sum = 0;
        for (long y = y0; y < y1; ++y)
            for (long x = x0; x < x1; ++x)
                sum += fonts.pixels()[static_cast<size_t>(y * FontAtlas::kWidth + x)];
        sums.push_back(sum);
    }
    return sums;
}

long Coverage(const FontAtlas& fonts, const FontAtlas::Glyph& g) {
    long sum = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x)
            sum += fonts.pixels()[static_cast<size_t>(y * FontAtlas::kWidth + x)];
    return sum;
}

} // namespace

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> expected;
    };
    const char32_t bad = U'\uFFFD';
    // Each byte of a bad sequence gives its own replacement character: the two bytes left of a
    // cut-off three-byte character give two. Overlong forms count as bad too, so C0 8A does not
    // decode to the newline its bits spell.
    const std::vector<Case> cases{
        {"empty", "", {}},
        {"ascii and CJK", "a\xE5\x88\x86", {U'a', U'\u5206'}},
        {"four bytes", "\xF0\x9F\x98\x80", {U'\U0001F600'}},
        {"cut short", "a\xE5\x88", {U'a', bad, bad}},
        {"lone continuation", "\x80z", {bad, U'z'}},
        {"overlong newline", "\xC0\x8A", {bad, bad}},
        {"overlong three bytes", "\xE0\x80\xAF", {bad, bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", {bad, bad, bad, bad, bad}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontAtlas::DecodeUtf8(c.bytes), c.expected) << c.what;
}

TEST_F(UiFixture, ALongWordWrapsInsideItsBoxAndOddStringsDrawSafely) {
    FontAtlas fonts;
    if (!fonts.loaded())
        GTEST_SKIP() << "no UI fonts installed";
    auto& box = Box("Label", {100, 100}, {200, 600});
    auto& text = box.gameObject().AddComponent<engine::Text>();
    // The 200 letters have no space to break at, so the word itself must be split to stay left of
    // x = 100 + 200. The broken bytes must still draw something, and the empty string nothing.
    for (const std::string& s :
         {std::string(200, 'W'), std::string("\xC0\x8A\xFF\xFE broken"), std::string()}) {
        text.text = s;
        engine::UiBatch batch;
        batch.Build(&fonts);
        float right = 0;
        for (const auto& v : batch.vertices())
            right = std::max(right, v.x);
        EXPECT_LE(right, 300.0f) << s.size() << " bytes";
        EXPECT_EQ(batch.vertices().empty(), s.empty());
    }
}

TEST_F(UiFixture, AWordThatFitsStaysOnItsLineWhenTheSpaceAfterItOverflows) {
    FontAtlas fonts;
    if (!fonts.loaded())
        GTEST_SKIP() << "no UI fonts installed";
    auto& text = Box("Label", {0, 500}, {0, 200}).gameObject().AddComponent<engine::Text>();
    float width = 0;
    for (char32_t c : FontAtlas::DecodeUtf8("aaa bbb"))
        width += fonts.Get(c, text.fontSize).advance;
    // The box is exactly as wide as the seven advances of "aaa bbb", so the space that follows has
    // no room left, though the word before it has.
    text.GetComponent<engine::RectTransform>()->sizeDelta.x = width;
    text.text = "aaa bbb ccc";
    engine::UiBatch batch;
    batch.Build(&fonts);
    // Spaces make no quads, which leaves nine letters of four vertices each.
    ASSERT_EQ(batch.vertices().size(), 9u * 4);
    // Glyph quads run in text order: the six of "aaa bbb" share the first line, "ccc" sits below.
    const auto& v = batch.vertices();
    const float lineHeight = fonts.LineHeight(text.fontSize);
    // Quads fit their own glyphs, so tops and bottoms differ between letters; a quarter of a line
    // allows for that and still tells two lines apart.
    EXPECT_NEAR(v[5 * 4].y, v[0].y, lineHeight / 4);
    EXPECT_NEAR(v[6 * 4].y, v[0].y - lineHeight, lineHeight / 4);
}

TEST_F(UiFixture, TextDrawnFirstKeepsItsGlyphsWhenLargeTextsLaterInTheFrameOutgrowTheAtlas) {
    FontAtlas fonts;
    if (!fonts.loaded())
        GTEST_SKIP() << "no UI fonts installed";
    Box("Menu", {0, 1000}, {400, 80}).gameObject().AddComponent<engine::Text>().text = "Menu";
    engine::UiBatch batch;
    batch.Build(&fonts);
    const auto menu = Coverage(batch, fonts, 4);
    ASSERT_EQ(menu.size(), 4u);
    for (long sum : menu)
        ASSERT_GT(sum, 0);

    // Big labels after it: a hundred glyphs of nearly 256 pixels, more than the atlas first holds.
    for (int i = 0; i < 4; ++i) {
        auto& label = Box("Label", {0, 0}, {1920, 300}).gameObject().AddComponent<engine::Text>();
        label.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // The sizes 256, 252, 248 and 244 all differ, so no label can reuse another's glyphs.
        label.fontSize = 256 - 4 * i;
    }
    batch.Build(&fonts);
    EXPECT_GT(fonts.height(), FontAtlas::kStartHeight);
    EXPECT_FALSE(fonts.full());
    // Equal sums mean the first four quads still point at the pixels of "Menu" after the atlas
    // grew during the build.
    EXPECT_EQ(Coverage(batch, fonts, 4), menu);
}

TEST(FontAtlasTest, AnAtlasFullAtItsLargestStartsOverOnlyBetweenFrames) {
    FontAtlas fonts;
    if (!fonts.loaded())
        GTEST_SKIP() << "no UI fonts installed";
    const auto first = fonts.Get(U'M', 40);
    const long firstCoverage = Coverage(fonts, first);
    ASSERT_GT(firstCoverage, 0);
    // Letters at ever smaller large sizes until one finds no room.
    FontAtlas::Glyph missed;
    char32_t missedChar = 0;
    int missedSize = 0;
    // Both loops stop as soon as the atlas is full, so the three variables keep the very request
    // that found no room.
    for (int size = 256; !fonts.full() && size > 100; --size)
        for (char32_t c = U'A'; c <= U'Z' && !fonts.full(); ++c) {
            missed = fonts.Get(c, size);
            missedChar = c;
            missedSize = size;
        }
    ASSERT_TRUE(fonts.full());
    EXPECT_EQ(fonts.height(), FontAtlas::kMaxHeight);
    EXPECT_EQ(missed.width, 0) << "drawn as a gap for the rest of the frame";
    EXPECT_GT(missed.advance, 0) << "which keeps its place in the line";
    EXPECT_EQ(Coverage(fonts, fonts.Get(U'M', 40)), firstCoverage) << "earlier glyphs stay put";

    fonts.EndFrame();
    EXPECT_FALSE(fonts.full());
    EXPECT_EQ(fonts.height(), FontAtlas::kStartHeight);
    // The glyph that was missed now gets its pixels, since the emptied atlas has room again.
    EXPECT_GT(fonts.Get(missedChar, missedSize).width, 0);
}

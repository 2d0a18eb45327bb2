#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/internal/FontAtlas.h"
#include "engine/ui/internal/UiBatch.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::FontAtlas;

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> expected;
    };
    const char32_t bad = U'\uFFFD';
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
    text.GetComponent<engine::RectTransform>()->sizeDelta.x = width;
    text.text = "aaa bbb ccc";
    engine::UiBatch batch;
    batch.Build(&fonts);
    ASSERT_EQ(batch.vertices().size(), 9u * 4);
    // Glyph quads run in text order: the six of "aaa bbb" share the first line, "ccc" sits below.
    const auto& v = batch.vertices();
    const float lineHeight = fonts.LineHeight(text.fontSize);
    EXPECT_NEAR(v[5 * 4].y, v[0].y, lineHeight / 4);
    EXPECT_NEAR(v[6 * 4].y, v[0].y - lineHeight, lineHeight / 4);
}

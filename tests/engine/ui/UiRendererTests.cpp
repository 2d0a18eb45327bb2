/*
 * Checks what the UI draws, at two levels. The batch tests need no GL: they build a UiBatch and
 * read its commands and vertices to see how quads are grouped, scaled and tinted. The renderer
 * tests draw into a small offscreen framebuffer and read the pixels back, and are skipped where no
 * EGL context can be made. They also shrink the fixture's screen to the framebuffer size, so
 * canvas units and pixels differ by a factor of six.
 */
#include "UiFixture.h"

#include "engine/render/gl/EglContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/internal/UiBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

// Mesa's drivers keep a few allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its exact name, hence the C linkage. Each line is a
    // pattern matched against the frames of a leak's allocation stack.
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libLLVM\nleak:libglapi\n";
}

namespace {

// The engine's headless EGL context with a 320x180 framebuffer; not ok when the machine has no EGL.
struct OffscreenGl {
    // Leaves the new framebuffer bound, so later clears, draws and pixel reads all go to it.
    // Without a context it returns before the first GL call and ok stays false, which the tests
    // must check before they draw.
    OffscreenGl() : context(engine::EglContext::Create(kW, kH)) {
        if (!context)
            return;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kW, kH);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Reads one pixel of the bound framebuffer; y counts up from the bottom row, as it does in the
    // canvas.
    std::array<int, 4> Pixel(int x, int y) const {
        std::array<unsigned char, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return {p[0], p[1], p[2], p[3]};
    }
    static constexpr int kW = 320, kH = 180;
    std::unique_ptr<engine::EglContext> context;
    GLuint fbo = 0, color = 0;
    bool ok = false;
};

} // namespace

TEST_F(UiFixture, BatchGroupsQuadsByTextureAndSkipsHiddenOnes) {
    auto sprite = engine::Sprite::Solid("Icon", 255, 0, 0);
    for (int i = 0; i < 10; ++i)
        Panel("Plain", {float(i) * 10, 0}, {10, 10});
    Panel("Icon", {0, 100}, {10, 10}).gameObject().GetComponent<engine::Image>()->sprite = sprite;
    Panel("Faded", {0, 200}, {10, 10}).gameObject().GetComponent<engine::Image>()->SetAlpha(0);
    Panel("Off", {0, 300}, {10, 10}).gameObject().SetActive(false);
    engine::UiBatch batch;
    batch.Build(nullptr);
    // The ten plain panels share one command of 10 * 6 = 60 indices and the icon's own sprite
    // needs a second. Eleven quads make 44 vertices, so the transparent and the inactive panel add
    // none.
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.commands()[0].indexCount, 60);
    EXPECT_EQ(batch.commands()[1].sprite, sprite.get());
    EXPECT_EQ(batch.vertices().size(), 44u);
}

TEST_F(UiFixture, AHeldButtonDrawsDarkerAndSmallerAboutItsCentreWithWhatItHolds) {
    auto& button = Panel("Button", {100, 100}, {200, 100});
    button.gameObject().AddComponent<engine::Button>();
    // The icon covers 150..250 by 125..175 on screen, so its centre is the button's own, (200,
    // 150), and one pair of centre checks below serves both quads.
    Panel("Icon", {50, 25}, {100, 50}, &button);
    // The button's quad and its icon's: x from, x to, y from, y to, and the button's red.
    auto drawn = [&] {
        engine::UiBatch batch;
        batch.Build(nullptr);
        std::vector<std::array<float, 5>> quads;
        auto& v = batch.vertices();
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            // Three corners of a rectangle already include both extremes on each axis, so the
            // fourth is not needed.
            float x0 = std::min({v[i].x, v[i + 1].x, v[i + 2].x}),
                  x1 = std::max({v[i].x, v[i + 1].x, v[i + 2].x});
            float y0 = std::min({v[i].y, v[i + 1].y, v[i + 2].y}),
                  y1 = std::max({v[i].y, v[i + 1].y, v[i + 2].y});
            quads.push_back({x0, x1, y0, y1, v[i].r});
        }
        return quads;
    };
    auto released = drawn();
    ASSERT_EQ(released.size(), 2u);

    engine::Input::Push(engine::InputEvent::PointerDown(0, {200, 150}));
    Step();
    auto held = drawn();
    ASSERT_EQ(held.size(), 2u);
    // Both quads must shrink, the icon too, although it has no Button of its own.
    for (int q = 0; q < 2; ++q) {
        EXPECT_GT(held[q][0], released[q][0]) << q;
        EXPECT_LT(held[q][1], released[q][1]) << q;
        EXPECT_NEAR((held[q][0] + held[q][1]) / 2, 200, 0.01f) << "shrinks about the button's centre";
        EXPECT_NEAR((held[q][2] + held[q][3]) / 2, 150, 0.01f);
    }
    EXPECT_LT(held[0][4], released[0][4]) << "tinted while held";

    engine::Input::Push(engine::InputEvent::PointerUp(0, {200, 150}));
    Step();
    // Exact equality: a release must bring back the very same positions and colour, with no drift
    // from the scaling.
    EXPECT_EQ(drawn(), released);
}

TEST_F(UiFixture, ADisabledButtonDrawsFadedWithWhatItHolds) {
    auto& rt = Panel("Button", {100, 100}, {200, 100});
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    Panel("Icon", {50, 25}, {100, 50}, &rt);
    // Builds a new batch on each call, so a change to the button shows without a Step(). The first
    // vertex stands for its whole quad.
    auto colours = [] {
        engine::UiBatch batch;
        batch.Build(nullptr);
        std::vector<std::array<float, 2>> quads; // red and alpha of the button's quad and its icon's
        for (size_t i = 0; i < batch.vertices().size(); i += 4)
            quads.push_back({batch.vertices()[i].r, batch.vertices()[i].a});
        return quads;
    };
    const auto normal = colours();
    ASSERT_EQ(normal.size(), 2u);
    struct Case {
        const char* what;
        std::function<void(bool)> enable;
    };
    // Two ways to switch the button off that must look alike. Each case is switched on again and
    // compared with the normal colours, so the next one starts from the same state.
    const std::vector<Case> cases{
        {"not interactable",
         [&](bool on) {
             button.interactable = on;
         }},
        {"component disabled",
         [&](bool on) {
             button.SetEnabled(on);
         }},
    };
    for (const auto& c : cases) {
        c.enable(false);
        auto faded = colours();
        ASSERT_EQ(faded.size(), 2u) << c.what;
        for (int q = 0; q < 2; ++q) {
            EXPECT_LT(faded[q][0], normal[q][0]) << c.what << " greyer, quad " << q;
            EXPECT_LT(faded[q][1], normal[q][1]) << c.what << " fainter, quad " << q;
        }
        c.enable(true);
        EXPECT_EQ(colours(), normal) << c.what;
    }
}

TEST_F(UiFixture, RendererDrawsImagesAndTextWhereTheLayoutPutsThem) {
    OffscreenGl gl;
    if (!gl.ok)
        GTEST_SKIP() << "no EGL surfaceless context here";
    // Must be set before drawing, because the layout takes its scale from it: 320 / 1920 and 180 /
    // 1080 are both 1/6.
    engine::Input::screenSize = {OffscreenGl::kW, OffscreenGl::kH}; // canvas scale 1/6
    auto& red = Panel("Red", {0, 0}, {960, 540});
    red.gameObject().GetComponent<engine::Image>()->color = engine::Color::red();
    auto& bar = Panel("Bar", {960, 0}, {960, 540});
    auto* fill = bar.gameObject().GetComponent<engine::Image>();
    fill->color = engine::Color::blue();
    fill->type = engine::Image::Type::Filled;
    // The bar covers pixels 160 to 320 across, and half of it ends at 240. That is why x = 180 is
    // expected blue below and x = 300 the clear colour.
    fill->fillAmount = 0.5f;
    auto& label = Box("Score", {0, 540}, {1920, 540});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.text = "分数: 10 旋转!";
    text.fontSize = 300;
    text.alignment = engine::TextAnchor::MiddleCenter;

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    engine::UiRenderer renderer;
    renderer.Draw(OffscreenGl::kW, OffscreenGl::kH);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(renderer.drawCalls(), 2); // one white-texel batch for both images, one for the glyphs

    EXPECT_EQ(gl.Pixel(40, 40), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(gl.Pixel(180, 40), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(gl.Pixel(300, 40), (std::array<int, 4>{0, 0, 0, 255})); // beyond the fill amount
    // The label's box is the top half of the canvas, rows 90 to 179, where no image lies, so
    // bright pixels there come from the glyphs.
    int lit = 0;
    for (int y = 90; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            lit += gl.Pixel(x, y)[0] > 128;
    EXPECT_GT(lit, 200); // the glyphs, CJK included, cover part of the top half
}

TEST_F(UiFixture, TextDrawnFirstStillShowsWhenLargeTextsLaterInTheFrameOutgrowTheAtlas) {
    OffscreenGl gl;
    if (!gl.ok)
        GTEST_SKIP() << "no EGL surfaceless context here";
    engine::Input::screenSize = {OffscreenGl::kW, OffscreenGl::kH}; // canvas scale 1/6
    auto& menu = Box("Menu", {0, 0}, {1920, 1080}).gameObject().AddComponent<engine::Text>();
    menu.text = "Menu";
    menu.fontSize = 300;
    menu.alignment = engine::TextAnchor::MiddleCenter;
    // One renderer serves all the frames, so the atlas it filled for "Menu" alone is the one that
    // later has to grow.
    engine::UiRenderer renderer;
    auto frame = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw(OffscreenGl::kW, OffscreenGl::kH);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        std::vector<unsigned char> rgba(OffscreenGl::kW * OffscreenGl::kH * 4);
        glReadPixels(0, 0, OffscreenGl::kW, OffscreenGl::kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<int> red;
        for (size_t i = 0; i < rgba.size(); i += 4)
            red.push_back(rgba[i]);
        return red;
    };
    const auto alone = frame();
    // Without visible text here, the comparisons below would pass on blank frames.
    ASSERT_GT(std::count_if(alone.begin(), alone.end(), [](int r) { return r > 128; }), 100);

    // Labels of 256-pixel glyphs below the screen: drawn after "Menu", they take far more than the
    // atlas first holds.
    for (int i = 0; i < 4; ++i) {
        auto& label = Box("Label", {0, -4000}, {1920, 300}).gameObject().AddComponent<engine::Text>();
        label.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // At scale 1/6 these sizes come to 256, 252, 248 and 244 pixels, different for each label,
        // so none can share glyphs with another.
        label.fontSize = 1536 - 24 * i;
    }
    // The first frame makes the atlas grow after "Menu" was laid out; the second draws from the
    // atlas the first one left behind.
    for (int f = 0; f < 2; ++f) {
        auto shown = frame();
        int changed = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            changed += std::abs(shown[i] - alone[i]) > 8;
        EXPECT_EQ(changed, 0) << "frame " << f;
    }
}

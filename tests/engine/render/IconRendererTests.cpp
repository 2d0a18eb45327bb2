/*
 * Renders small pictures from lists of mesh, matrix and colour, and checks the returned RGBA bytes
 * directly. Alpha tells drawn pixels from background, so most checks look at that channel alone.
 */
#include "engine/render/IconRenderer.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

using engine::IconRenderer;

namespace {
struct Pixel {
    int r, g, b, a;
};
Pixel At(const std::vector<std::uint8_t>& pixels, int size, int x, int y) {
    // Four bytes per pixel, row by row: (32, 32) in a picture 64 wide starts at (32 * 64 + 32) * 4
    // = 8320.
    size_t i = (static_cast<size_t>(y) * size + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}
} // namespace

TEST(IconRenderer, DrawsTheMeshFittedInTheMiddleInItsOwnColourOnAClearBackground) {
    auto box = engine::Mesh::Box();
    auto pixels = IconRenderer::Render({{box.get(), engine::Matrix4x4::identity(), {1, 0, 0, 1}}}, 64);
    ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
    Pixel centre = At(pixels, 64, 32, 32);
    EXPECT_EQ(centre.a, 255);
    // Red has only a lower bound, which leaves room for shading; green must stay exactly 0.
    EXPECT_GT(centre.r, 100);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(At(pixels, 64, 0, 0).a, 0) << "corners stay clear";
    EXPECT_EQ(At(pixels, 64, 63, 63).a, 0);
}

TEST(IconRenderer, TheSameModelAtAnotherScaleGivesTheSamePicture) {
    auto ball = engine::Mesh::Sphere();
    auto small =
        IconRenderer::Render({{ball.get(), engine::Matrix4x4::identity(), engine::Color::white()}}, 32);
    auto large = IconRenderer::Render(
        {{ball.get(), engine::Matrix4x4::TRS({5, 1, 2}, engine::Quaternion::identity(), {3, 3, 3}),
          engine::Color::white()}},
        32);
    int differing = 0;
    // Starting at 3 and stepping by 4 visits alpha only, so this compares outlines, not colours.
    // Fewer than 8 of the 1024 pixels may differ by more than 8 levels.
    for (size_t i = 3; i < small.size(); i += 4)
        differing += std::abs(small[i] - large[i]) > 8 ? 1 : 0;
    EXPECT_LT(differing, 8) << "the view fits the parts' bounds";
}

TEST(IconRenderer, NothingToDrawGivesAClearPicture) {
    auto pixels =
        IconRenderer::Render({{nullptr, engine::Matrix4x4::identity(), engine::Color::white()}}, 16);
    for (size_t i = 3; i < pixels.size(); i += 4)
        ASSERT_EQ(pixels[i], 0);
}

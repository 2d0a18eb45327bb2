/*
 * Tests the generated textures as data, then how textures split a frame into batches. The first
 * tests need no engine: they read pixels and samples directly. The last one renders through the
 * null backend and checks that the batches are divided by texture and that the scale travels with
 * the instances.
 */
#include "RenderTestScene.h"

#include "engine/render/Texture.h"

#include <algorithm>

using namespace engine;
using engine::test::RenderScene;

TEST(ProceduralTextures, EveryKindShowsDetailAndRepeatsWithoutASeam) {
    for (TextureType type : {TextureType::Grid, TextureType::Checker, TextureType::Noise, TextureType::Wood,
                             TextureType::Metal}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto texture = Texture::Procedural(type);
        // Compares pointers, so a second request has to return the very same texture and not an
        // equal copy.
        ASSERT_EQ(texture, Texture::Procedural(type)) << "generated once and shared";
        const int n = texture->width();
        // The extremes start at the opposite ends of the range, so the first pixel replaces both.
        float darkest = 1, lightest = 0, worstSeam = 0, worstStep = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                // Green alone stands in for brightness here.
                float v = texture->GetPixel(i, j).g;
                darkest = std::min(darkest, v), lightest = std::max(lightest, v);
                // Across the wrap from the last column to the first, against any step inside the picture.
                worstSeam =
                    std::max(worstSeam, std::abs(texture->GetPixel(n - 1, i).g - texture->GetPixel(0, i).g));
                worstStep =
                    std::max(worstStep, std::abs(texture->GetPixel(j, i).g - texture->GetPixel(j + 1, i).g));
            }
        EXPECT_GT(lightest - darkest, 0.1f) << "not one flat colour";
        EXPECT_GT(darkest, 0.3f) << "a tint, never near black";
        EXPECT_LE(worstSeam, worstStep + 0.02f) << "the edge is no harder than the picture's own detail";
    }
}

TEST(ProceduralTextures, SamplingRepeatsOutsideTheUnitSquare) {
    Texture texture(4, 4);
    texture.SetPixel(1, 2, Color::red());
    // On 4x4 pixels, 0.3 * 4 = 1.2 and 0.6 * 4 = 2.4 fall into pixel (1, 2), the red one.
    EXPECT_EQ(texture.Sample({0.3f, 0.6f}), Color::red());
    // 2.3 wraps to 0.3 and -0.4 wraps up to 0.6, which is the same pixel again. Dropping the sign
    // instead would give 0.4 and miss it.
    EXPECT_EQ(texture.Sample({2.3f, -0.4f}), Color::red());
    // Column 2 was not set, so this also shows that a new texture starts out white.
    EXPECT_EQ(texture.Sample({0.6f, 0.6f}), Color::white());
}

using TexturedBatches = RenderScene;

TEST_F(TexturedBatches, OneMeshWithTwoTexturesDrawsInTwoBatchesCarryingTheirScale) {
    AddCamera();
    auto wood = Material::Create(Color::white());
    wood->texture = Texture::Procedural(TextureType::Wood);
    wood->textureScale = 2;
    auto metal = Material::Create(Color::white());
    metal->texture = Texture::Procedural(TextureType::Metal);
    AddBox({0, 0, 0}, wood);
    AddBox({1, 0, 0}, wood);
    AddBox({-1, 0, 0}, metal);
    engine.RunFrames(1);
    const RenderFrame& frame = render.lastFrame();
    ASSERT_EQ(frame.batches.size(), 2u);
    for (const MeshBatch& batch : frame.batches) {
        // Recognises the batch by its texture, so the test does not depend on the order of the
        // batches.
        const bool isWood = batch.texture == wood->texture;
        EXPECT_EQ(batch.instances.size(), isWood ? 2u : 1u);
        // The second extra value carries textureScale. The metal material leaves it at its
        // default, expected as 0.
        EXPECT_FLOAT_EQ(batch.instances[0].extra[1], isWood ? 2.0f : 0.0f);
    }
}

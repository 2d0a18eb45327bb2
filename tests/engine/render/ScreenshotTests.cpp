#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

using namespace engine;

TEST(HeadlessScreenshot, ARedBoxInFrontOfTheCameraShowsOnTheBlueSky) {
    auto context = GlContext::CreateHeadlessEgl(160, 120);
    if (!context)
        GTEST_SKIP() << "EGL surfaceless is not available here";
    Engine engine;
    auto backend = std::make_unique<GlBackend>(std::move(context));
    ASSERT_TRUE(backend->ok());
    auto& render = engine.AddSystem<RenderSystem>(std::move(backend));

    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -5});
    cameraObject.AddComponent<Camera>().backgroundColor = Color{0.1f, 0.3f, 0.9f, 1};
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({40, 20, 0});
    sun.AddComponent<Light>().type = LightType::Directional;
    auto& box = GameObject::Create("Box");
    auto& renderer = box.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::Box();
    renderer.sharedMaterial = Material::Create(Color::red());
    engine.RunFrames(1);
    EXPECT_EQ(render.drawCalls(), 2);

    const TempFolder folder("pocket-render");
    const auto path = folder / "screenshot.png";
    ASSERT_TRUE(Screenshot::Save(path.string()));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, 160);
    ASSERT_EQ(height, 120);
    auto at = [&](int x, int y) {
        return pixels + (y * width + x) * 4;
    };
    const unsigned char* centre = at(80, 60);
    EXPECT_GT(centre[0], 100) << "lit red";
    EXPECT_LT(centre[1], 20);
    EXPECT_LT(centre[2], 20);
    const unsigned char* corner = at(2, 2);
    EXPECT_NEAR(corner[0], 26, 1);
    EXPECT_NEAR(corner[1], 77, 1);
    EXPECT_NEAR(corner[2], 230, 1);
    stbi_image_free(pixels);
}

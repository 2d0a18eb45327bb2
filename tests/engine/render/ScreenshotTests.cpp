/*
 * Renders small frames with the real OpenGL backend in a headless EGL context and checks the
 * resulting pixels. The fixture builds the camera, sun and red box. A test changes them, runs a
 * frame and then reads the picture, either from a saved PNG or straight from the backend. Most
 * checks compare brightness between places or against loose bounds, so they do not depend on exact
 * shading.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <filesystem>

using namespace engine;

// A 160x120 headless GL frame of a red box 5 m in front of the camera and a sun.
class HeadlessScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        auto context = GlContext::CreateHeadlessEgl(160, 120);
        // The skip returns from SetUp, and GoogleTest then leaves out the test body, so the null
        // pointers below are not used on machines without EGL.
        if (!context)
            GTEST_SKIP() << "EGL surfaceless is not available here";
        auto backend = std::make_unique<GlBackend>(std::move(context));
        ASSERT_TRUE(backend->ok());
        // The raw pointer is taken before the move hands ownership to the render system. It stays
        // usable as long as engine keeps that system.
        gl = backend.get();
        render = &engine.AddSystem<RenderSystem>(std::move(backend));
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -5});
        camera = &cameraObject.AddComponent<Camera>();
        sun = &GameObject::Create("Sun");
        sun->AddComponent<Light>().type = LightType::Directional;
        auto& renderer = GameObject::Create("Box").AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Box();
        // The box has a material of its own, so a test may change sharedMaterial without affecting
        // other objects.
        renderer.sharedMaterial = Material::Create(Color::red());
    }

    Engine engine;
    GlBackend* gl = nullptr;
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    GameObject* sun = nullptr;
};

TEST_F(HeadlessScreenshot, ARedBoxInFrontOfTheCameraShowsOnTheBlueSky) {
    camera->backgroundColor = Color{0.1f, 0.3f, 0.9f, 1};
    sun->transform().SetEulerAngles({40, 20, 0});
    engine.RunFrames(1);
    // One shadow draw and one lit draw.
    EXPECT_EQ(render->drawCalls(), 2);

    const TempFolder folder("pocket-render");
    const auto path = folder / "screenshot.png";
    ASSERT_TRUE(Screenshot::Save(path.string()));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels fixes the step between pixels at 4 bytes, whatever number the file
    // itself holds.
    unsigned char* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, 160);
    ASSERT_EQ(height, 120);
    auto at = [&](int x, int y) {
        return pixels + (y * width + x) * 4;
    };
    // The middle of the 160x120 picture, at byte (60 * 160 + 80) * 4 = 38720, where the box covers
    // the background.
    const unsigned char* centre = at(80, 60);
    EXPECT_GT(centre[0], 100) << "lit red";
    EXPECT_LT(centre[1], 20);
    EXPECT_LT(centre[2], 20);
    const unsigned char* corner = at(2, 2);
    // The clear colour times 255 is 25.5, 76.5 and 229.5, and the tolerance of 1 accepts rounding
    // either way.
    EXPECT_NEAR(corner[0], 26, 1);
    EXPECT_NEAR(corner[1], 77, 1);
    EXPECT_NEAR(corner[2], 230, 1);
    stbi_image_free(pixels);
}

TEST_F(HeadlessScreenshot, UnderASkyTheSideAwayFromTheSunKeepsItsColourAndTheSkyDarkensUpwards) {
    // The sun shines towards the camera, so the face the camera sees gets none of it.
    sun->transform().SetEulerAngles({0, 180, 0});
    Sky& sky = sun->AddComponent<Sky>();
    engine.RunFrames(1);
    EXPECT_EQ(render->drawCalls(), 3) << "sky, shadow and lit draws";

    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadPixels(rgba, width, height));
    auto at = [&](int x, int y) {
        return rgba.data() + (y * width + x) * 4;
    };
    const std::uint8_t* shaded = at(80, 60);
    EXPECT_GT(shaded[0], 100) << "the shaded red face is lit by the sky, not black";
    EXPECT_LT(shaded[1], 30);

    const std::uint8_t* top = at(2, 2);
    // Rows count from the top, so row 58 lies just above the middle of the 120 rows, where a level
    // camera has its horizon.
    const std::uint8_t* nearHorizon = at(2, 58);
    EXPECT_LT(top[0] + 20, nearHorizon[0]) << "the sky is paler towards the horizon";
    EXPECT_NEAR(nearHorizon[0], sky.horizon.r * 255, 25);
    EXPECT_LT(top[0], top[2]) << "blue overhead";
}

TEST_F(HeadlessScreenshot, ATexturedFaceShowsItsPatternWhereAPlainOneIsFlat) {
    auto* box = FindObjectOfType<MeshRenderer>();
    ASSERT_NE(box, nullptr);
    // The enlarged face reaches about 35 pixels from the centre and the sampled square only 15, so
    // no background gets into the measurement.
    box->transform().SetLocalScale({3, 3, 1});
    sun->transform().SetEulerAngles({0, 0, 0}); // straight at the face the camera sees, dimly
    sun->GetComponent<Light>()->intensity = 0.3f;
    // Draws a new frame and returns the difference between the brightest and the darkest red in a
    // 30x30 square at the centre. Each call renders again, so it picks up material changes made
    // since the last one.
    auto spread = [&] {
        engine.RunFrames(1);
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(gl->ReadPixels(rgba, width, height));
        int lo = 255, hi = 0;
        for (int y = 45; y < 75; ++y)
            for (int x = 65; x < 95; ++x) {
                int red = rgba[(y * width + x) * 4];
                lo = std::min(lo, red), hi = std::max(hi, red);
            }
        return hi - lo;
    };
    EXPECT_LT(spread(), 4) << "plain red";
    box->sharedMaterial->texture = Texture::Procedural(TextureType::Checker);
    box->sharedMaterial->textureScale = 1; // half-metre checks
    EXPECT_GT(spread(), 20) << "checks across the face";
}

TEST_F(HeadlessScreenshot, AParticleIsARoundSoftSpotAndNotASquare) {
    camera->backgroundColor = Color::black();
    // The box stands at the origin, where the particle is born, and would cover or colour the
    // spot.
    GameObject::Find("Box")->SetActive(false);
    auto& spot = GameObject::Create("Spot").AddComponent<ParticleSystem>();
    spot.emissionRate = 0;
    spot.startSpeed = 0;
    // No radius and no speed keep the particle exactly in the middle of the picture.
    spot.shapeRadius = 0;
    // With ten seconds to live, the particle has hardly aged after one frame, so changes over its
    // lifetime do not disturb the brightness.
    spot.startLifetime = spot.duration = 10;
    spot.startSize = spot.endSize = 3; // most of the frame's height, 5 m away
    spot.Emit(1);
    engine.RunFrames(1);

    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadPixels(rgba, width, height));
    auto red = [&](int x, int y) {
        return rgba[static_cast<size_t>((y * width + x) * 4)];
    };
    // At 5 m with a 60 degree view, half the picture is 5 * tan(30°) = 2.89 m high and 60 pixels
    // tall. Half the particle, 1.5 m, is then 31 pixels.
    const int halfSide = static_cast<int>(1.5f / (5 * std::tan(30 * 3.14159f / 180)) * 60); // in pixels
    EXPECT_GT(red(80, 60), 240) << "solid in the middle";
    // Compares 27 pixels from the centre with 15, both inside the radius of 31.
    EXPECT_LT(red(80 + halfSide * 9 / 10, 60), red(80 + halfSide / 2, 60)) << "fading towards the rim";
    // 27 pixels along both axes is about 38 from the centre: inside the square that is drawn but
    // outside the round spot.
    EXPECT_LT(red(80 + halfSide * 9 / 10, 60 + halfSide * 9 / 10), 5) << "nothing in the square's corner";
}

TEST_F(HeadlessScreenshot, AResizedTargetDrawsAtItsNewSizeAndFullScreenStandsInForADisplay) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    gl->Resize(200, 100);
    EXPECT_EQ(gl->width(), 200) << "a headless target takes its size at once";
    // A frame has to be drawn at the new size before its pixels are read.
    engine.RunFrames(1);
    ASSERT_TRUE(gl->ReadPixels(rgba, width, height));
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);

    ASSERT_TRUE(gl->SetFullScreen(true));
    EXPECT_TRUE(gl->fullScreen());
    // Without a real display, full screen takes the size from a constant of the backend.
    EXPECT_EQ(gl->width(), RenderBackend::kHeadlessDisplayWidth);
    ASSERT_TRUE(gl->SetFullScreen(false));
    engine.RunFrames(1);
    ASSERT_TRUE(gl->ReadPixels(rgba, width, height));
    // Leaving full screen restores the 200x100 set by Resize, not the 160x120 the context was
    // created with.
    EXPECT_EQ(width, 200) << "back to the window's size";
    EXPECT_EQ(height, 100);
}

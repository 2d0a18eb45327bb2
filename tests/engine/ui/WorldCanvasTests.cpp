/*
 * Checks canvases placed in the world: where their corners lie, that they take no taps, how their
 * quads are batched, and how they look through a camera. Most tests start from a small health bar
 * whose fill covers the left half. Batching is counted on a backend that draws nothing, while the
 * last test renders through headless EGL, samples pixels along the bar, and is skipped where that
 * context cannot be made.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <array>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// A 100x12 world canvas at `scale` metres per unit, with a Filled red image over all of it.
struct Bar {
    Canvas& canvas;
    RectTransform& fillRect;
    Image& fill;
};

// At the default scale the bar is 100 * 0.01 = 1 m wide and 0.12 m high, centred on the position.
Bar MakeBar(Vector3 position, float scale = 0.01f) {
    auto& canvas = Canvas::Create("Health", 0, Canvas::RenderMode::WorldSpace);
    canvas.rectTransform()->sizeDelta = {100, 12};
    canvas.transform().SetPosition(position);
    canvas.transform().SetLocalScale({scale, scale, scale});
    auto& rt = RectTransform::Create("Fill", canvas.rectTransform());
    rt.Stretch();
    auto& fill = rt.gameObject().AddComponent<Image>();
    fill.color = Color::red();
    fill.type = Image::Type::Filled;
    fill.fillAmount = 0.5f;
    return {canvas, rt, fill};
}

Camera& MakeCamera(Vector3 position) {
    auto& go = GameObject::Create("Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(position);
    auto& camera = go.AddComponent<Camera>();
    // Black keeps the background from being counted as red when pixels are sampled.
    camera.backgroundColor = Color::black();
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

TEST_F(UiFixture, AWorldCanvasRectFollowsItsTransformInMetres) {
    struct PoseCase {
        const char* what;
        Vector3 position, euler;
        float scale;
        std::array<Vector3, 4> canvas, leftHalf; // bottom-left, top-left, top-right, bottom-right
    };
    // The corners are the pose applied to half sizes of 50 and 6 units. In the first case these
    // are 0.5 m and 0.06 m, so x runs from 1 - 0.5 to 1 + 0.5 and y from 1.94 to 2.06. The quarter
    // turn takes the canvas's left end to +z, and at scale 0.02 that end is 1 m out.
    const std::vector<PoseCase> cases{
        {"placed and scaled",
         {1, 2, 3},
         {0, 0, 0},
         0.01f,
         {{{0.5f, 1.94f, 3}, {0.5f, 2.06f, 3}, {1.5f, 2.06f, 3}, {1.5f, 1.94f, 3}}},
         {{{0.5f, 1.94f, 3}, {0.5f, 2.06f, 3}, {1, 2.06f, 3}, {1, 1.94f, 3}}}},
        {"turned half round about y",
         {0, 0, 0},
         {0, 180, 0},
         0.01f,
         {{{0.5f, -0.06f, 0}, {0.5f, 0.06f, 0}, {-0.5f, 0.06f, 0}, {-0.5f, -0.06f, 0}}},
         {{{0.5f, -0.06f, 0}, {0.5f, 0.06f, 0}, {0, 0.06f, 0}, {0, -0.06f, 0}}}},
        {"turned a quarter about y, twice as big",
         {0, 1, 0},
         {0, 90, 0},
         0.02f,
         {{{0, 0.88f, 1}, {0, 1.12f, 1}, {0, 1.12f, -1}, {0, 0.88f, -1}}},
         {{{0, 0.88f, 1}, {0, 1.12f, 1}, {0, 1.12f, 0}, {0, 0.88f, 0}}}},
    };
    Bar bar = MakeBar({});
    bar.fillRect.anchorMax = {0.5f, 1}; // the left half
    for (const auto& c : cases) {
        bar.canvas.transform().SetPosition(c.position);
        bar.canvas.transform().SetEulerAngles(c.euler);
        bar.canvas.transform().SetLocalScale({c.scale, c.scale, c.scale});
        // No frame is run here, so the layout is updated by hand before the corners are read.
        UISystem::UpdateLayout();
        // The rect stays in the canvas's own units about its centre, whatever the position,
        // rotation or scale.
        EXPECT_EQ(bar.canvas.rectTransform()->rect(), (Rect{-50, -6, 100, 12})) << "canvas units";
        auto canvas = bar.canvas.rectTransform()->worldCorners();
        auto half = bar.fillRect.worldCorners();
        for (int i = 0; i < 4; ++i) {
            ExpectNear(canvas[i], c.canvas[i], c.what);
            ExpectNear(half[i], c.leftHalf[i], c.what);
        }
    }
}

TEST_F(UiFixture, AWorldCanvasTakesNoPointerInput) {
    // At scale 1 the bar spans 910..1010 by 534..546, so read as pixels it would lie right under
    // the tap at (960, 540).
    Bar bar = MakeBar({960, 540, 0}, 1); // its canvas units sit where a screen tap would land
    bar.fill.fillAmount = 1;
    UISystem::UpdateLayout();
    EXPECT_EQ(UISystem::Raycast({960, 540}), nullptr);
    EXPECT_FALSE(UISystem::TapNamed("Fill"));
}

TEST_F(UiFixture, TheNullBackendCountsTheWorldCanvasDrawsWithACamera) {
    auto& render = engine.AddSystem<RenderSystem>(std::make_unique<NullBackend>(1920, 1080));
    UiRenderer::AttachTo(render);
    // This panel belongs to the screen canvas and stays visible to the end, yet no count below
    // includes it.
    Panel("ScreenOnly", {0, 0}, {100, 100});
    Bar near = MakeBar({0, 0, 2});
    Bar far = MakeBar({0, 0, 8});
    Step();
    EXPECT_EQ(render.drawCalls(), 0) << "no camera: nothing in the world";

    MakeCamera({0, 0, -5});
    Step();
    EXPECT_EQ(render.drawCalls(), 1) << "both bars' quads share the white texel";

    // Glyphs break the run; the far bar draws first, so its label splits its quads from the near bar's.
    auto& label = RectTransform::Create("Label", far.canvas.rectTransform());
    label.Stretch();
    label.gameObject().AddComponent<Text>().text = "12";
    Step();
    // Far fill, far label, near fill: three runs. In order of creation the two fills would come
    // together and give only two, so the count also proves the sorting by distance.
    EXPECT_EQ(render.drawCalls(), 3);

    // An empty fill makes no quad, and a disabled canvas drops its label along with its fill.
    near.fill.fillAmount = 0;
    far.canvas.SetEnabled(false);
    Step();
    EXPECT_EQ(render.drawCalls(), 0);
}

TEST_F(UiFixture, AHalfFilledWorldBarShowsRedOnItsLeftHalfFromEitherSide) {
    auto context = GlContext::CreateHeadlessEgl(320, 180);
    if (!context)
        GTEST_SKIP() << "EGL surfaceless is not available here";
    auto backend = std::make_unique<GlBackend>(std::move(context));
    ASSERT_TRUE(backend->ok());
    auto& render = engine.AddSystem<RenderSystem>(std::move(backend));
    UiRenderer::AttachTo(render);
    auto& camera = MakeCamera({0, 0, -5});
    Bar bar = MakeBar({}, 0.02f); // 2 m x 0.24 m

    // The bar's left and right halves in pixels (top row first), a little inside so edges do not count.
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // Gives the share of red samples between two fractions of the bar's width, 0 at world x = -1
    // and 1 at x = +1. Each point is projected with the camera's matrices to a column in the
    // middle row; a point at x = 0 lands on column 160 of 320. The image and its size must have
    // been read back first.
    auto redIn = [&](float from, float to) {
        Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        int red = 0, total = 0;
        for (float u = from; u <= to; u += 0.02f) {
            Vector3 ndc = viewProjection.MultiplyPoint({u * 2 - 1, 0, 0});
            int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * width);
            const std::uint8_t* p = rgba.data() + (height / 2 * width + x) * 4;
            // Strong red with hardly any green or blue, which neither the black background nor the
            // green wall can match.
            red += p[0] > 200 && p[1] < 40 && p[2] < 40;
            ++total;
        }
        return static_cast<float>(red) / static_cast<float>(total);
    };
    struct SideCase {
        const char* what;
        bool lookAtCamera;
        float leftRed, rightRed; // share of red samples on the screen's left and right halves of the bar
    };
    // With no rotation the camera at z = -5 looks along the bar's forward axis and sees the left
    // half on its left. Turned to face the camera, the bar's left half points to +x and shows on
    // the right.
    const std::vector<SideCase> cases{
        {"facing away from the camera", false, 1, 0},
        {"turned to the camera (seen from its back, mirrored)", true, 0, 1},
    };
    for (const auto& c : cases) {
        // Undoes the turn a previous case may have left.
        bar.canvas.transform().SetRotation(Quaternion::identity());
        if (c.lookAtCamera)
            bar.canvas.transform().LookAt(camera.transform());
        Step();
        ASSERT_TRUE(render.backend().ReadPixels(rgba, width, height));
        EXPECT_EQ(render.drawCalls(), 1) << c.what;
        // Exact comparison works because the share is 1 when all samples are red and 0 when none
        // are.
        EXPECT_EQ(redIn(0.05f, 0.45f), c.leftRed) << c.what;
        EXPECT_EQ(redIn(0.55f, 0.95f), c.rightRed) << c.what;
    }

    // A box between the camera and the bar hides it: the bar is depth-tested against the scene.
    auto& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 0, -2});
    wall.transform().SetLocalScale({4, 1, 0.1f});
    auto& mesh = wall.AddComponent<MeshRenderer>();
    mesh.mesh = Mesh::Box();
    mesh.sharedMaterial = Material::Create(Color{0, 0.6f, 0, 1});
    Step();
    ASSERT_TRUE(render.backend().ReadPixels(rgba, width, height));
    // The bar is still turned from the last case, with its red half on the right, so the whole
    // width is sampled.
    EXPECT_EQ(redIn(0.05f, 0.95f), 0);
}

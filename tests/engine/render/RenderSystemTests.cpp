/*
 * Looks at what RenderSystem puts into a frame: which renderers, lights and outlines are
 * collected, what is culled, how many draw calls result, and when overlays, world passes and
 * drawing on read take place. The tests build a scene, run frames, then inspect lastFrame() and
 * the counters. No pixels exist on the null backend, so the frame data is the evidence, and
 * lastFrame() has to be read again after another run.
 */
#include "RenderTestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Screenshot.h"

#include <string>
#include <vector>

using namespace engine;
using engine::test::RenderScene;

using Rendering = RenderScene;

namespace {
// Leaves the light's type at its default, and the frame is expected to list such lights under
// pointLights.
Light& AddPointLight(Vector3 position, Color color) {
    auto& go = GameObject::Create("Lamp");
    go.transform().SetPosition(position);
    auto& light = go.AddComponent<Light>();
    light.color = color;
    return light;
}
} // namespace

TEST_F(Rendering, TwoThousandBoxesWithPointLightsDrawInAHandfulOfCalls) {
    AddCamera({0, 20, -60});
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>().type = LightType::Directional;
    // Lays the boxes out in 40 rows of 50: box 123 stands at x = 23, z = 2, as i / 50 is an
    // integer division. Setting the colour through material() gives each box its own instance, and
    // they must still batch together.
    for (int i = 0; i < 2000; ++i)
        AddBox({float(i % 50), 0, float(i / 50)}).material().color = Color{float(i % 7) / 7, 0.5f, 0.5f, 1};
    // Ten lamps are two more than the eight that a frame takes.
    for (int i = 0; i < 10; ++i)
        AddPointLight({float(i * 5), 2, 0}, Color::yellow());
    engine.RunFrames(1);

    const RenderFrame& frame = render.lastFrame();
    EXPECT_EQ(frame.objectCount, 2000);
    EXPECT_EQ(frame.pointLights.size(), 8u) << "the nearest eight light the frame";
    EXPECT_TRUE(frame.sun.present && frame.sun.shadows);
    EXPECT_EQ(render.drawCalls(), 2) << "one shadow and one lit instanced draw";
}

TEST_F(Rendering, OnlyActiveEnabledRenderersOfLoadedScenesAreDrawn) {
    AddCamera();
    auto& hidden = AddBox({0, 0, 0});
    hidden.gameObject().SetActive(false);
    auto& disabled = AddBox({1, 0, 0});
    disabled.SetEnabled(false);
    // Moved out of the ordinary scene but still loaded, so it counts. With the plain box at x = 3
    // that makes two drawn, while the inactive and the disabled one are left out.
    auto& survivor = AddBox({2, 0, 0});
    DontDestroyOnLoad(survivor.gameObject());
    AddBox({3, 0, 0});
    engine.RunFrames(1);
    EXPECT_EQ(render.lastFrame().objectCount, 2);
}

TEST_F(Rendering, RenderersOutOfViewAreCulledUnlessTheyCastAShadowIntoIt) {
    AddCamera({0, 0, 0});
    AddBox({0, 0, 5});               // in view
    AddBox({0, 0, -200});            // far behind
    AddBox({400, 0, 300});           // far to the side
    auto& big = AddBox({0, 0, -30}); // behind, but reaching past the camera
    // Stretched to 70 along z around -30, the box reaches from -65 to 5 and so crosses into view.
    // A test of its centre alone would cull it.
    big.gameObject().transform().SetLocalScale({1, 1, 70});
    auto& near = AddBox({0, 0, -5}); // just behind: only its shadow shows
    engine.RunFrames(1);
    EXPECT_EQ(render.lastFrame().objectCount, 2) << "without a sun the box behind casts nothing";
    // The two far boxes and the one just behind the camera.
    EXPECT_EQ(render.lastFrame().culledCount, 3);

    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({90, 0, 0}); // straight down
    sun.AddComponent<Light>().type = LightType::Directional;
    engine.RunFrames(1);
    // The near box now counts because its shadow may reach into view. The two far boxes stay
    // culled even with a sun.
    EXPECT_EQ(render.lastFrame().objectCount, 3);
    // With its shadow turned off, the near box has no more reason to be drawn.
    near.castShadows = false;
    engine.RunFrames(1);
    EXPECT_EQ(render.lastFrame().objectCount, 2);
}

TEST_F(Rendering, DrawingOnReadDrawsAFrameOnlyWhenItsPixelsAreRead) {
    render.SetDrawsEveryFrame(false);
    AddCamera();
    AddBox({0, 0, 0});
    engine.RunFrames(3);
    EXPECT_EQ(render.framesRendered(), 0);
    render.DrawForRead();
    render.DrawForRead();
    EXPECT_EQ(render.framesRendered(), 1) << "the same frame is read twice, drawn once";
    EXPECT_EQ(render.lastFrame().objectCount, 1);
    // A new engine frame makes the drawn one stale, so the next read has to draw again. Without
    // this step the count would stay at 1.
    engine.RunFrames(1);
    EXPECT_FALSE(Screenshot::Save("unused.png")) << "no pixels on the null backend, but it drew";
    EXPECT_EQ(render.framesRendered(), 2);
}

TEST_F(Rendering, WithoutACameraOnlyTheClearHappens) {
    AddBox({0, 0, 0});
    engine.RunFrames(1);
    EXPECT_FALSE(render.lastFrame().hasCamera);
    EXPECT_EQ(render.drawCalls(), 0);
}

TEST_F(Rendering, AnOutlineOfWidthZeroIsOff) {
    AddCamera();
    auto& box = AddBox({0, 0, 0});
    auto& outline = box.gameObject().AddComponent<Outline>();
    // Only the colour is set and the width keeps its default, which must be enough to leave the
    // outline out of the frame.
    outline.outlineColor = Color{0.3545746f, 0.9056604f, 0.8500463f, 1};
    engine.RunFrames(1);
    EXPECT_TRUE(render.lastFrame().outlines.empty());
    outline.outlineWidth = 10;
    engine.RunFrames(1);
    ASSERT_EQ(render.lastFrame().outlines.size(), 1u);
    // The width reaches the backend in the first extra value of the outline's instance.
    EXPECT_FLOAT_EQ(render.lastFrame().outlines[0].instances[0].extra[0], 10.0f);
}

TEST_F(Rendering, OverlaysRunAfterTheSceneWithTheTargetSizeUntilRemoved) {
    int calls = 0, seenWidth = 0, seenHeight = 0;
    // The callback writes to locals of this test by reference, so no frame may run with it
    // registered after they go out of scope.
    int id = render.AddOverlay([&](int w, int h) {
        ++calls;
        seenWidth = w;
        seenHeight = h;
    });
    engine.RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seenWidth, 1920);
    EXPECT_EQ(seenHeight, 1080);
    render.RemoveOverlay(id);
    engine.RunFrames(1);
    // Three frames have run by now, but the last came after the removal.
    EXPECT_EQ(calls, 2);
}

TEST_F(Rendering, WorldPassesRunWithACameraBeforeTheOverlaysAndAddTheirDrawCalls) {
    std::vector<std::string> order;
    Matrix4x4 seen;
    int id = render.AddWorldPass([&](const Matrix4x4& viewProjection) {
        order.push_back("world");
        seen = viewProjection;
        // The pass reports how many draws it made, and the render system adds them to its own
        // count.
        return 3;
    });
    render.AddOverlay([&](int, int) { order.push_back("overlay"); });
    engine.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"overlay"})) << "no camera, no world";

    AddCamera();
    AddBox({0, 0, 0});
    // Forgets the overlay call of the frame without a camera, so that the list holds one frame's
    // order.
    order.clear();
    engine.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"world", "overlay"}));
    // One draw for the box, with no shadow draw as there is no sun, plus the 3 reported by the
    // pass.
    EXPECT_EQ(render.drawCalls(), 1 + 3);
    // The pass receives projection times view, in that order. Swapping the factors gives a
    // different matrix.
    Matrix4x4 expected = render.lastFrame().projection * render.lastFrame().view;
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(seen.m[i], expected.m[i]) << i;

    render.RemoveWorldPass(id);
    engine.RunFrames(1);
    // The overlay is still registered here but adds nothing to the count.
    EXPECT_EQ(render.drawCalls(), 1);
}

TEST_F(Rendering, AScreenshotWithoutPixelsIsLoggedAndReportsFailure) {
    LogCapture log;
    engine.RunFrames(1);
    EXPECT_FALSE(Screenshot::Save("unused.png"));
    EXPECT_TRUE(log.Contains("Screenshot unused.png skipped: the renderer has no pixels"));
}

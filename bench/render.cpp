// CPU cost of submitting a frame of 2000 coloured boxes, a shadowed sun, a sky (gradient, hemisphere
// ambient, fog) and 8 point lights: gathering and batching on the null backend, and the same plus the GL
// calls on a headless EGL context. The HUD cases add a 300-element screen UI (images and texts), laid out,
// batched and (on EGL) drawn in the same frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/internal/UiBatch.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

void BuildScene() {
    auto& camera = GameObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({25, 25, -30});
    camera.transform().SetEulerAngles({35, 0, 0});
    camera.AddComponent<Camera>();
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>().type = LightType::Directional;
    sun.AddComponent<Sky>();
    auto shared = Material::Create(Color::white());
    // The indices fill a block 50 wide, 4 high and 10 deep, one unit apart: x runs fastest, then
    // z, then y. Box 1234 lands at x = 34, y = 1234 / 500 = 2, z = 24 % 10 = 4.
    for (int i = 0; i < 2000; ++i) {
        auto& box = GameObject::Create("Box");
        box.transform().SetPosition({float(i % 50), float(i / 500), float(i / 50 % 10)});
        auto& renderer = box.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Primitive(PrimitiveType::Box);
        renderer.sharedMaterial = shared;
        // Five reds and three greens combine into 15 colours, because 5 and 3 share no factor. Box
        // 7 gets red 2/5 = 0.4 and green 1/3.
        renderer.material().color = Color{float(i % 5) / 5, float(i % 3) / 3, 0.6f, 1};
    }
    for (int i = 0; i < 8; ++i) {
        auto& lamp = GameObject::Create("Lamp");
        // The lamps stand in a row from x = 0 to x = 42, at the height of the top layer of boxes.
        // They are 6 apart with a range of 8, so neighbouring lights overlap.
        lamp.transform().SetPosition({float(i * 6), 3, 5});
        auto& light = lamp.AddComponent<Light>();
        light.color = Color{1, 0.8f, 0.5f, 1};
        light.range = 8;
    }
}

// 300 elements: 100 HUD tiles of a panel image, an icon image and a text label, in a 10x10 grid.
void BuildHud() {
    auto& canvas = Canvas::Create("Hud");
    auto iconSprite = Sprite::Solid("Icon", 255, 200, 0);
    for (int i = 0; i < 100; ++i) {
        auto& tile = RectTransform::Create("Tile" + std::to_string(i), canvas.rectTransform());
        tile.anchorMin = tile.anchorMax = tile.pivot = {0, 0};
        // Columns are 150 apart and rows 100, so the 140 by 90 tiles never touch. Tile 37 sits at
        // x = 20 + 7 * 150 = 1070, y = 20 + 3 * 100 = 320.
        tile.anchoredPosition = {20 + float(i % 10) * 150, 20 + float(i / 10) * 100};
        tile.sizeDelta = {140, 90};
        tile.gameObject().AddComponent<Image>().color = Color{0, 0, 0, 0.5f};
        auto& icon = RectTransform::Create("Icon", &tile);
        icon.SetAnchor({0, 0.5f}, {60, 60}, {40, 0});
        icon.gameObject().AddComponent<Image>().sprite = iconSprite;
        auto& label = RectTransform::Create("Label", &tile);
        label.Stretch();
        auto& text = label.gameObject().AddComponent<Text>();
        text.text = "Score " + std::to_string(i * 37);
        text.fontSize = 24;
        text.alignment = TextAnchor::MiddleRight;
    }
}

// Takes ownership of the backend and hands it to the render system. The engine is constructed
// before BuildScene and BuildHud, whose Create calls take no engine argument, and it outlives the
// timed loop.
void Submit(benchmark::State& state, std::unique_ptr<RenderBackend> backend, bool hud) {
    Engine engine;
    auto& render = engine.AddSystem<RenderSystem>(std::move(backend));
    BuildScene();
    if (hud) {
        UiRenderer::AttachTo(render);
        BuildHud();
    }
    // One untimed frame comes first, so work done only on the first render stays out of the
    // measurement. The HUD is already attached and built here, so this frame covers it too.
    render.Render();
    for (auto _ : state)
        render.Render();
    // Read after the loop, so the counters describe the last frame rendered and cost no measured
    // time.
    state.counters["drawCalls"] = render.drawCalls();
    state.counters["objects"] = render.lastFrame().objectCount;
    if (hud) {
        // A separate batch, built once outside the timing, supplies the UI counts. A quad is two
        // triangles, hence six indices: 600 indices count as 100 quads.
        UiBatch batch;
        FontAtlas fonts;
        batch.Build(&fonts);
        state.counters["uiDrawCalls"] = static_cast<double>(batch.commands().size());
        state.counters["uiQuads"] = static_cast<double>(batch.indices().size() / 6);
    }
}

// Picks the backend from the flag, then calls the overload above. A unique_ptr converts to bool
// only explicitly, so passing one cannot select this overload again.
void Submit(benchmark::State& state, bool egl, bool hud) {
    if (!egl)
        return Submit(state, std::make_unique<NullBackend>(), hud);
    auto context = GlContext::CreateHeadlessEgl(640, 360);
    // Without a context the case is marked as skipped and returns before any scene is built, so
    // the null cases can still run on such a machine.
    if (!context) {
        state.SkipWithError("EGL surfaceless unavailable");
        return;
    }
    Submit(state, std::make_unique<GlBackend>(std::move(context)), hud);
}

void SubmitTwoThousandBoxesNull(benchmark::State& state) {
    // The two flags are egl, then hud.
    Submit(state, false, false);
}
BENCHMARK(SubmitTwoThousandBoxesNull)->Unit(benchmark::kMicrosecond);

void SubmitTwoThousandBoxesEgl(benchmark::State& state) {
    Submit(state, true, false);
}
BENCHMARK(SubmitTwoThousandBoxesEgl)->Unit(benchmark::kMicrosecond);

void SubmitTwoThousandBoxesWithHudNull(benchmark::State& state) {
    Submit(state, false, true);
}
BENCHMARK(SubmitTwoThousandBoxesWithHudNull)->Unit(benchmark::kMicrosecond);

void SubmitTwoThousandBoxesWithHudEgl(benchmark::State& state) {
    Submit(state, true, true);
}
BENCHMARK(SubmitTwoThousandBoxesWithHudEgl)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();

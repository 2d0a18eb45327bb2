// CPU cost of submitting a frame of 2000 coloured boxes, a shadowed sun and 8 point lights: gathering and
// batching on the null backend, and the same plus the GL calls on a headless EGL context.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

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
    auto shared = Material::Create(Color::white());
    for (int i = 0; i < 2000; ++i) {
        auto& box = GameObject::Create("Box");
        box.transform().SetPosition({float(i % 50), float(i / 500), float(i / 50 % 10)});
        auto& renderer = box.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Primitive(PrimitiveType::Box);
        renderer.sharedMaterial = shared;
        renderer.material().color = Color{float(i % 5) / 5, float(i % 3) / 3, 0.6f, 1};
    }
    for (int i = 0; i < 8; ++i) {
        auto& lamp = GameObject::Create("Lamp");
        lamp.transform().SetPosition({float(i * 6), 3, 5});
        auto& light = lamp.AddComponent<Light>();
        light.color = Color{1, 0.8f, 0.5f, 1};
        light.range = 8;
    }
}

void Submit(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    Engine engine;
    auto& render = engine.AddSystem<RenderSystem>(std::move(backend));
    BuildScene();
    render.Render();
    for (auto _ : state)
        render.Render();
    state.counters["drawCalls"] = render.drawCalls();
    state.counters["objects"] = render.lastFrame().objectCount;
}

void SubmitTwoThousandBoxesNull(benchmark::State& state) {
    Submit(state, std::make_unique<NullBackend>());
}
BENCHMARK(SubmitTwoThousandBoxesNull)->Unit(benchmark::kMicrosecond);

void SubmitTwoThousandBoxesEgl(benchmark::State& state) {
    auto context = GlContext::CreateHeadlessEgl(640, 360);
    if (!context) {
        state.SkipWithError("EGL surfaceless unavailable");
        return;
    }
    Submit(state, std::make_unique<GlBackend>(std::move(context)));
}
BENCHMARK(SubmitTwoThousandBoxesEgl)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();

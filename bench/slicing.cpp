// The cost of cutting: the geometry of one cut of a 1,000-triangle mesh, and a whole frame in which a
// cutter finishes ten such cuts (pieces built with bodies and hull colliders, one physics step).
// Goal: the ten-cut frame well inside a 16.7 ms frame.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutTarget.h"
#include "engine/slicing/Cutter.h"
#include "engine/slicing/MeshSlicer.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

namespace {

// 32 segments by 16 rings: 1,024 triangles.
std::shared_ptr<Mesh> ThousandTriangles() {
    static auto mesh = Mesh::Sphere(0.5f, 32, 16);
    return mesh;
}

void SliceThousandTriangles(benchmark::State& state) {
    auto mesh = ThousandTriangles();
    state.counters["triangles"] = static_cast<double>(mesh->triangles().size() / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(MeshSlicer::Slice(*mesh, {1, 1, 1}, {0.05f, 0.1f, 0}, {1, 0.3f, 0.2f}));
}
BENCHMARK(SliceThousandTriangles)->Unit(benchmark::kMicrosecond);

void FrameWithTenCuts(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        engine->AddSystem<PhysicsSystem>();
        auto& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({60, 1, 60});
        auto& cutter = GameObject::Create("Blade").AddComponent<Cutter>();
        for (int i = 0; i < 10; ++i) {
            auto& prop = GameObject::Create("Prop");
            prop.transform().SetPosition({i * 2.0f, 0.5f, 0});
            prop.AddComponent<Rigidbody>();
            auto& renderer = prop.AddComponent<MeshRenderer>();
            renderer.mesh = ThousandTriangles();
            auto& target = prop.AddComponent<CutTarget>();
            cutter.Request(
                {&target,
                 prop.transform().position(),
                 {1, 0.2f, 0},
                 {},
                 [](const CutInfo& info, const CreationData&) { Destroy(&info.target->gameObject()); },
                 {}});
        }
        state.ResumeTiming();
        engine->Frame(0.02f);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FrameWithTenCuts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

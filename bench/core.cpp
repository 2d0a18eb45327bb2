// Engine core costs: a frame of many behaviours, an event raise, template instantiation.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// Does next to nothing per Update, so the figures show the engine's cost of reaching a behaviour
// and not the behaviour's own work.
struct Empty : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void FrameOfTenThousandBehaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("b").AddComponent<Empty>();
    // One frame ahead of the timed loop keeps the new objects' first-frame work out of the
    // measurement.
    engine.RunFrames(1);
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
}
BENCHMARK(FrameOfTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

struct Listener : Behaviour {
    int heard = 0;
    void Hear(int v) { heard += v; }
};

void RaiseWithHundredListeners(benchmark::State& state) {
    Engine engine;
    Event<int> event;
    for (int i = 0; i < 100; ++i)
        event.Add(&GameObject::Create("l").AddComponent<Listener>(), &Listener::Hear);
    for (auto _ : state)
        event.Raise(1);
}
BENCHMARK(RaiseWithHundredListeners)->Unit(benchmark::kMicrosecond);

void InstantiateAndDestroyFiveObjectTemplate(benchmark::State& state) {
    Engine engine;
    // Registered once, outside the loop: a root and four child parts, each with one Empty.
    auto& tmpl = Template::Register("BenchFive", [](GameObject& root) {
        root.AddComponent<Empty>();
        for (int i = 0; i < 4; ++i)
            GameObject::Create("part", &root.transform()).AddComponent<Empty>();
    });
    for (auto _ : state) {
        // The frame that follows lets the destruction finish, so objects don't pile up between
        // iterations; its cost is part of the figure.
        Destroy(Instantiate(tmpl, Vector3{}, Quaternion::identity()));
        engine.Frame(1.0f / 60.0f);
    }
    // Five objects per iteration, so the item rate counts objects and not templates.
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(InstantiateAndDestroyFiveObjectTemplate)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

// Physics costs side by side with bare Bullet on the same bodies: stepping a heap of boxes, look and aim
// rays, sphere overlaps, spawning, and a ray after many spawn/delete cycles.
#include "engine/physics/Physics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr int kWarmSteps = 60, kTimedSteps = 100;

// Box positions of a loose heap above a floor, the same for both sides.
std::vector<btVector3> Heap(int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> xz(-6, 6), y(0, 1);
    std::vector<btVector3> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(xz(rng), 1 + i * 0.02f + y(rng), xz(rng));
    return out;
}

Vector3 FromBare(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bare Bullet with the engine's solver settings.
struct Bare {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape floorShape{btVector3(20, 0.5f, 20)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    Bare() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        world.getSolverInfo().m_numIterations = 20;
        Add(btVector3(0, -0.5f, 0), 0, &floorShape);
    }
    btRigidBody* Add(btVector3 p, float mass, btCollisionShape* shape) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(p);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        bodies.back()->setFlags(0); // the engine's bodies run without gyroscopic forces
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
    ~Bare() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

struct Engined {
    Engine engine;
    std::vector<GameObject*> boxes;
    Engined() {
        Log::SetEchoToStderr(false);
        engine.AddSystem<PhysicsSystem>();
        auto& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    }
    GameObject& Add(btVector3 p) {
        auto& go = GameObject::Create("Box");
        go.transform().SetPosition({p.x(), p.y(), p.z()});
        go.AddComponent<BoxCollider>();
        // Bare Bullet bodies have no damping; the engine's default angular drag would change the motion.
        go.AddComponent<Rigidbody>().SetAngularDrag(0);
        boxes.push_back(&go);
        return go;
    }
};

void BareStep(benchmark::State& state) {
    Bare bare;
    for (auto p : Heap(static_cast<int>(state.range(0))))
        bare.Add(p, 1, &bare.box);
    for (int i = 0; i < kWarmSteps; ++i)
        bare.world.stepSimulation(kDt, 1, kDt);
    for (auto _ : state)
        bare.world.stepSimulation(kDt, 1, kDt);
}
// Both sides time the same steps of the same motion: a fixed count after the same warm-up.
BENCHMARK(BareStep)->Arg(1000)->Arg(2000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

// A whole engine frame of one fixed step: components, the physics step, write-back and contacts.
void EngineStep(benchmark::State& state) {
    Engined e;
    for (auto p : Heap(static_cast<int>(state.range(0))))
        e.Add(p);
    for (int i = 0; i < kWarmSteps; ++i)
        e.engine.Frame(kDt);
    for (auto _ : state)
        e.engine.Frame(kDt);
}
BENCHMARK(EngineStep)->Arg(1000)->Arg(2000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

// Rays from the heap's side, across it, as the look (15) and aim (500) rays do.
const btVector3 RayFrom(-15, 1.5f, 0.3f), RayDir(1, 0, 0);

void BareRay(benchmark::State& state) {
    Bare bare;
    for (auto p : Heap(1000))
        bare.Add(p, 1, &bare.box);
    for (int i = 0; i < 300; ++i)
        bare.world.stepSimulation(kDt, 1, kDt);
    btVector3 to = RayFrom + RayDir * static_cast<float>(state.range(0));
    for (auto _ : state) {
        btCollisionWorld::ClosestRayResultCallback ray(RayFrom, to);
        bare.world.rayTest(RayFrom, to, ray);
        benchmark::DoNotOptimize(ray.m_hitPointWorld);
    }
}
BENCHMARK(BareRay)->Arg(15)->Arg(500)->Unit(benchmark::kMicrosecond);

void EngineRay(benchmark::State& state) {
    Engined e;
    for (auto p : Heap(1000))
        e.Add(p);
    for (int i = 0; i < 300; ++i)
        e.engine.Frame(kDt);
    Vector3 from{RayFrom.x(), RayFrom.y(), RayFrom.z()};
    float length = static_cast<float>(state.range(0));
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(from, Vector3::right(), hit, length));
    }
}
BENCHMARK(EngineRay)->Arg(15)->Arg(500)->Unit(benchmark::kMicrosecond);

void BareOverlap(benchmark::State& state) {
    Bare bare;
    for (auto p : Heap(1000))
        bare.Add(p, 1, &bare.box);
    for (int i = 0; i < 300; ++i)
        bare.world.stepSimulation(kDt, 1, kDt);
    btSphereShape sphere(1);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(btVector3(0, 1, 0));
    struct Count : btCollisionWorld::ContactResultCallback {
        int n = 0;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            ++n;
            return 0;
        }
    };
    for (auto _ : state) {
        Count count;
        bare.world.contactTest(&probe, count);
        benchmark::DoNotOptimize(count.n);
    }
}
BENCHMARK(BareOverlap)->Unit(benchmark::kMicrosecond);

void EngineOverlap(benchmark::State& state) {
    Engined e;
    for (auto p : Heap(1000))
        e.Add(p);
    for (int i = 0; i < 300; ++i)
        e.engine.Frame(kDt);
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::OverlapSphere({0, 1, 0}, 1));
}
BENCHMARK(EngineOverlap)->Unit(benchmark::kMicrosecond);

// 500 bodies spawned in one frame, including the frame that builds them.
void BareSpawn500(benchmark::State& state) {
    for (auto _ : state) {
        Bare bare;
        for (auto p : Heap(500))
            bare.Add(p, 1, &bare.box);
        bare.world.stepSimulation(kDt, 1, kDt);
    }
}
BENCHMARK(BareSpawn500)->Unit(benchmark::kMillisecond);

void EngineSpawn500(benchmark::State& state) {
    for (auto _ : state) {
        Engined e;
        for (auto p : Heap(500))
            e.Add(p);
        e.engine.Frame(kDt);
    }
}
BENCHMARK(EngineSpawn500)->Unit(benchmark::kMillisecond);

// The aim ray against 1000 bodies, before and after 10,000 spawn/delete cycles.
void EngineRayAfterChurn(benchmark::State& state) {
    Engined e;
    for (auto p : Heap(1000))
        e.Add(p);
    for (int i = 0; i < 300; ++i)
        e.engine.Frame(kDt);
    // A hundred spawn/delete cycles a frame: each body joins the world in the frame and leaves at its end.
    for (int i = 0; i < state.range(0); ++i) {
        Destroy(e.Add(btVector3(0, 30, static_cast<float>(i % 100))));
        if (i % 100 == 99)
            e.engine.Frame(kDt);
    }
    Vector3 from{RayFrom.x(), RayFrom.y(), RayFrom.z()};
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(from, Vector3::right(), hit, 500));
    }
}
BENCHMARK(EngineRayAfterChurn)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The comparison holds only while both sides simulate the same thing: steps both heaps and prints how far
// apart their boxes ended up.
void CheckSameMotion() {
    constexpr int kCount = 1000;
    Bare bare;
    Engined e;
    for (auto p : Heap(kCount)) {
        bare.Add(p, 1, &bare.box);
        e.Add(p);
    }
    for (int i = 0; i < kWarmSteps + kTimedSteps; ++i) {
        bare.world.stepSimulation(kDt, 1, kDt);
        e.engine.Frame(kDt);
    }
    float worst = 0;
    for (int i = 0; i < kCount; ++i) {
        Vector3 a = FromBare(bare.bodies[i + 1]->getWorldTransform().getOrigin());
        // The simulated pose: the transform is drawn between the last two steps.
        Vector3 b = e.boxes[i]->GetComponent<Rigidbody>()->position();
        worst = std::max(worst, Vector3::Distance(a, b));
    }
    std::printf("same motion check: boxes of the two heaps at most %g m apart after %d steps\n", worst,
                kWarmSteps + kTimedSteps);
}

} // namespace

int main(int argc, char** argv) {
    CheckSameMotion();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

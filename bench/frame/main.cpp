// bench_frame: the whole frame of the real sandbox with N crates against a bare Bullet world of the same
// bodies stepped on the engine's schedule, in one run, with the null renderer and headless GL; a burst of
// 500 crates spawned in one frame; tearing N crates down. Frames of the two sides alternate, so a busy
// machine slows both alike and the ratios hold. `--quick` runs short iterations (the test command does).
#include "BareWorld.h"
#include "FrameTimes.h"
#include "Sandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using bench::BareWorld;
using bench::FrameTimes;
using bench::Sandbox;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCounts[] = {250, 500, 1000, 2000};
constexpr int kBurst = 500;

struct Counts {
    int warm, timed, burstAfter, steady, teardowns;
};
// Headless GL frames cost tens of milliseconds (Mesa's software rasteriser): fewer of them.
Counts ForGl(Counts c) {
    return {c.warm / 4, c.timed / 3, c.burstAfter / 2, c.steady / 2, c.teardowns};
}

// Crate positions of a loose heap in front of the player, the same for both sides.
std::vector<engine::Vector3> Heap(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> xz(-6, 6), y(0, 1);
    std::vector<engine::Vector3> out;
    for (int i = 0; i < count; ++i)
        out.push_back({xz(rng), 1 + i * 0.02f + y(rng), 20 + xz(rng)});
    return out;
}

struct Goal {
    std::string what;
    double figure, limit;
};
std::vector<Goal> goals;

const char* NameOf(Sandbox::Renderer renderer) {
    return renderer == Sandbox::Renderer::Gl ? "GL" : "null";
}

// Frames of both sides, alternating which goes first.
void RunBoth(Sandbox& game, BareWorld& bare, int frames, FrameTimes* gameTimes, FrameTimes* bareTimes) {
    FrameTimes ignoredGame, ignoredBare;
    FrameTimes& g = gameTimes ? *gameTimes : ignoredGame;
    FrameTimes& b = bareTimes ? *bareTimes : ignoredBare;
    for (int i = 0; i < frames; ++i) {
        if (i % 2) {
            g.Time([&] { game.Frame(); });
            b.Time([&] { bare.Frame(kFrame); });
        } else {
            b.Time([&] { bare.Frame(kFrame); });
            g.Time([&] { game.Frame(); });
        }
    }
}

// Tearing the crates down: the frame that destroys them against stepping and removing the same bodies.
void Teardown(Sandbox& game, BareWorld& bare, const std::vector<engine::Vector3>& heap, int n,
              const Counts& counts) {
    double gameBest = 1e30, bareBest = 1e30;
    for (int round = 0; round < counts.teardowns; ++round) {
        if (round > 0) {
            game.Spawn(heap);
            bare.Add(heap);
            bare.SyncSteps(game.fixedAccumulator());
            RunBoth(game, bare, 3, nullptr, nullptr);
        }
        FrameTimes g, b;
        g.Time([&] {
            game.DestroyCrates();
            game.Frame();
        });
        b.Time([&] {
            bare.Frame(kFrame);
            bare.RemoveAll();
        });
        gameBest = std::min(gameBest, g.total());
        bareBest = std::min(bareBest, b.total());
    }
    std::printf("  teardown of %d crates: %.2f ms, bare Bullet %.2f ms, %.2fx\n", n, gameBest, bareBest,
                gameBest / bareBest);
    goals.push_back({"teardown of " + std::to_string(n) + " crates", gameBest / bareBest, 1.5});
}

bool SteadyRows(Sandbox::Renderer renderer, const Counts& counts) {
    std::printf("\n%s renderer: whole frame, mean ms (engine p50 / p95)\n", NameOf(renderer));
    std::printf("  %6s %10s %10s %7s %17s\n", "crates", "engine", "bare", "ratio", "engine p50/p95");
    for (int n : kCounts) {
        Sandbox game(renderer);
        if (!game.ready()) {
            std::printf("  no %s renderer here; skipped\n", NameOf(renderer));
            return false;
        }
        BareWorld bare(Sandbox::Crate());
        auto heap = Heap(n, 7);
        game.Spawn(heap);
        bare.Add(heap);
        bare.SyncSteps(game.fixedAccumulator());
        RunBoth(game, bare, counts.warm, nullptr, nullptr);
        FrameTimes g, b;
        RunBoth(game, bare, counts.timed, &g, &b);
        double ratio = g.total() / b.total();
        std::printf("  %6d %10.2f %10.2f %6.2fx %8.2f / %6.2f\n", n, g.mean(), b.mean(), ratio, g.median(),
                    g.Percentile(0.95));
        if (renderer == Sandbox::Renderer::Null) {
            goals.push_back({"whole frame, " + std::to_string(n) + " crates (null)", ratio, 1.10});
            Teardown(game, bare, heap, n, counts);
        }
        std::fflush(stdout);
    }
    return true;
}

void Burst(Sandbox::Renderer renderer, const Counts& counts) {
    Sandbox game(renderer);
    BareWorld bare(Sandbox::Crate());
    bare.SyncSteps(game.fixedAccumulator());
    RunBoth(game, bare, counts.warm, nullptr, nullptr);
    auto heap = Heap(kBurst, 11);
    FrameTimes g, b;
    g.Time([&] {
        game.Spawn(heap);
        game.Frame();
    });
    b.Time([&] {
        bare.Add(heap);
        bare.Frame(kFrame);
    });
    RunBoth(game, bare, counts.burstAfter, &g, &b);
    FrameTimes after = g.From(1);
    std::printf("\n%s renderer: %d crates spawned in one frame\n", NameOf(renderer), kBurst);
    std::printf(
        "  that frame %.2f ms, the next %d: longest %.2f ms, median %.2f ms; bare Bullet longest %.2f ms\n",
        g.first(), counts.burstAfter, after.longest(), after.median(), b.longest());
    if (renderer == Sandbox::Renderer::Null)
        goals.push_back({"longest burst frame / bare longest (null)", g.longest() / b.longest(), 1.5});
    else
        goals.push_back({"longest burst frame / median frame (GL)", g.longest() / g.median(), 3.0});
}

void SteadyGl(const Counts& counts) {
    Sandbox game(Sandbox::Renderer::Gl);
    for (int i = 0; i < counts.warm; ++i)
        game.Frame();
    FrameTimes g;
    for (int i = 0; i < counts.steady; ++i)
        g.Time([&] { game.Frame(); });
    std::printf(
        "\nGL renderer: the sandbox as it loads, %zu frames: median %.2f ms, p95 %.2f ms, longest %.2f ms\n",
        g.count(), g.median(), g.Percentile(0.95), g.longest());
    goals.push_back({"steady frame p95 / median (GL)", g.Percentile(0.95) / g.median(), 2.0});
}

// The frames a profiler looks at (callgrind: --toggle-collect='*ProfiledFrames*').
[[gnu::noinline]] void ProfiledFrames(Sandbox* game, BareWorld* bare, int frames) {
    for (int i = 0; i < frames; ++i)
        if (game)
            game->Frame();
        else
            bare->Frame(kFrame);
}

// The teardown a profiler looks at (callgrind: --toggle-collect='*ProfiledTeardown*').
[[gnu::noinline]] void ProfiledTeardown(Sandbox* game, BareWorld* bare) {
    if (game) {
        game->DestroyCrates();
        game->Frame();
    } else {
        bare->Frame(kFrame);
        bare->RemoveAll();
    }
}

// One side alone, for a profiler: N crates, null renderer, `frames` frames after a warm-up (none: the
// teardown of the crates instead).
void Profile(bool bareBullet, int n, int frames) {
    Sandbox game(Sandbox::Renderer::Null);
    BareWorld bare(Sandbox::Crate());
    auto heap = Heap(n, 7);
    bareBullet ? bare.Add(heap) : game.Spawn(heap);
    for (int i = 0; i < 60; ++i)
        bareBullet ? bare.Frame(kFrame) : game.Frame();
    if (frames > 0)
        ProfiledFrames(bareBullet ? nullptr : &game, &bare, frames);
    else
        ProfiledTeardown(bareBullet ? nullptr : &game, &bare);
}

} // namespace

int main(int argc, char** argv) {
    // --profile [bare] N FRAMES: one side alone, for callgrind or perf; FRAMES 0 profiles the teardown.
    if (argc > 3 && std::strcmp(argv[1], "--profile") == 0) {
        bool bareBullet = std::strcmp(argv[2], "bare") == 0;
        Profile(bareBullet, std::atoi(argv[bareBullet ? 3 : 2]), std::atoi(argv[bareBullet ? 4 : 3]));
        return 0;
    }
    bool quick = false, nullOnly = false, glOnly = false;
    for (int i = 1; i < argc; ++i) {
        quick = quick || std::strcmp(argv[i], "--quick") == 0;
        nullOnly = nullOnly || std::strcmp(argv[i], "--null") == 0;
        glOnly = glOnly || std::strcmp(argv[i], "--gl") == 0;
    }
    Counts counts = quick ? Counts{20, 60, 30, 120, 1} : Counts{60, 300, 60, 600, 3};
    std::printf("bench_frame%s: the sandbox with N crates against bare Bullet on the same bodies,\n"
                "0.02 s steps in 1/60 s frames, both in this run\n",
                quick ? " --quick" : "");
    if (!glOnly) {
        SteadyRows(Sandbox::Renderer::Null, counts);
        Burst(Sandbox::Renderer::Null, counts);
    }
    if (!nullOnly && SteadyRows(Sandbox::Renderer::Gl, ForGl(counts))) {
        Burst(Sandbox::Renderer::Gl, ForGl(counts));
        SteadyGl(ForGl(counts));
    }
    std::printf("\ngoals (ratios of this run)\n");
    for (auto& goal : goals)
        std::printf("  %-48s %6.2f  <= %.2f  %s\n", goal.what.c_str(), goal.figure, goal.limit,
                    goal.figure <= goal.limit ? "met" : "MISSED");
    return 0;
}

// bench_frame: the whole frame of the real sandbox with N crates against a bare Bullet world of the same
// bodies stepped on the engine's schedule, in one run, with the null renderer and headless GL; a burst of
// 500 crates spawned in one frame; tearing N crates down. Frames of the two sides alternate, so a busy
// machine slows both alike and the ratios hold. `--quick` runs short iterations (the test command does).
#include "BareWorld.h"
#include "FrameTimes.h"
#include "Sandbox.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using bench::BareWorld;
using bench::FrameTimes;
using bench::Median;
using bench::Sandbox;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCounts[] = {250, 500, 1000, 2000};
constexpr int kBurst = 500;
constexpr int kLit = 500; // crates in the lighting case

struct Counts {
    int warm, timed, burstAfter, steady, rounds;
};
// Headless GL frames cost tens of milliseconds (Mesa's software rasteriser): fewer of them.
Counts ForGl(Counts c) {
    return {c.warm / 4, c.timed / 3, c.burstAfter / 2, c.steady / 2, c.rounds};
}

// Six frames of 1/60 s hold exactly five 0.02 s steps, so blocks of six weigh the same on both sides.
constexpr size_t kBlock = 6;

// The median over blocks of frames of the game's time against bare Bullet's in the same frames: a block
// that the machine's load slowed on one side moves the median little, where it moves a total.
double BlockRatio(const FrameTimes& game, const FrameTimes& bare) {
    std::vector<double> ratios;
    for (size_t first = 0; first + kBlock <= game.count() && first + kBlock <= bare.count(); first += kBlock)
        ratios.push_back(game.Sum(first, kBlock) / bare.Sum(first, kBlock));
    return Median(ratios);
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
// Each side's fastest of several rounds (the one the machine's load disturbed least), taking turns at
// going first.
void Teardown(Sandbox& game, BareWorld& bare, const std::vector<engine::Vector3>& heap, int n,
              const Counts& counts) {
    double gameBest = 1e30, bareBest = 1e30;
    for (int round = 0; round < counts.rounds; ++round) {
        if (round > 0) {
            game.Spawn(heap);
            bare.Add(heap);
            bare.SyncSteps(game.fixedAccumulator());
            RunBoth(game, bare, 3, nullptr, nullptr);
        }
        FrameTimes g, b;
        auto gameSide = [&] {
            g.Time([&] {
                game.DestroyCrates();
                game.Frame();
            });
        };
        auto bareSide = [&] {
            b.Time([&] {
                bare.Frame(kFrame);
                bare.RemoveAll();
            });
        };
        round % 2 ? (bareSide(), gameSide()) : (gameSide(), bareSide());
        gameBest = std::min(gameBest, g.total());
        bareBest = std::min(bareBest, b.total());
    }
    std::printf("  teardown of %d crates: %.2f ms, bare Bullet %.2f ms, %.2fx\n", n, gameBest, bareBest,
                gameBest / bareBest);
    goals.push_back({"teardown of " + std::to_string(n) + " crates", gameBest / bareBest, 1.5});
}

bool SteadyRows(Sandbox::Renderer renderer, const Counts& counts) {
    std::printf("\n%s renderer: whole frame, mean ms (engine p50 / p95); ratio: median of %zu-frame blocks\n",
                NameOf(renderer), kBlock);
    std::printf("  %6s %10s %10s %7s %17s\n", "crates", "engine", "bare", "ratio", "engine p50/p95");
    for (int n : kCounts) {
        Sandbox game(renderer);
        if (!game.ready()) {
            std::printf("  no %s renderer here; skipped\n", NameOf(renderer));
            return false;
        }
        BareWorld bare(Sandbox::Crate(), game.map());
        auto heap = Heap(n, 7);
        game.Spawn(heap);
        bare.Add(heap);
        bare.SyncSteps(game.fixedAccumulator());
        RunBoth(game, bare, counts.warm, nullptr, nullptr);
        FrameTimes g, b;
        RunBoth(game, bare, counts.timed, &g, &b);
        double ratio = BlockRatio(g, b);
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

// Rounds of a burst in one sandbox (the crates of a round are torn down before the next); the goal takes
// the median round.
void Burst(Sandbox::Renderer renderer, const Counts& counts) {
    Sandbox game(renderer);
    BareWorld bare(Sandbox::Crate(), game.map());
    bare.SyncSteps(game.fixedAccumulator());
    RunBoth(game, bare, counts.warm, nullptr, nullptr);
    auto heap = Heap(kBurst, 11);
    std::printf("\n%s renderer: %d crates spawned in one frame, %d rounds\n", NameOf(renderer), kBurst,
                counts.rounds);
    std::vector<double> ratios;
    for (int round = 0; round < counts.rounds; ++round) {
        if (round > 0) {
            game.DestroyCrates();
            bare.RemoveAll();
            RunBoth(game, bare, 3, nullptr, nullptr);
            bare.SyncSteps(game.fixedAccumulator());
        }
        FrameTimes g, b;
        auto gameSide = [&] {
            g.Time([&] {
                game.Spawn(heap);
                game.Frame();
            });
        };
        auto bareSide = [&] {
            b.Time([&] {
                bare.Add(heap);
                bare.Frame(kFrame);
            });
        };
        round % 2 ? (bareSide(), gameSide()) : (gameSide(), bareSide());
        RunBoth(game, bare, counts.burstAfter, &g, &b);
        FrameTimes after = g.From(1);
        std::printf("  that frame %.2f ms, the next %d: longest %.2f ms, median %.2f ms; bare Bullet longest "
                    "%.2f ms\n",
                    g.first(), counts.burstAfter, after.longest(), after.median(), b.longest());
        ratios.push_back(renderer == Sandbox::Renderer::Null ? g.longest() / b.longest()
                                                             : g.longest() / g.median());
    }
    if (renderer == Sandbox::Renderer::Null)
        goals.push_back({"longest burst frame / bare longest (null)", Median(ratios), 1.5});
    else
        goals.push_back({"longest burst frame / median frame (GL)", Median(ratios), 3.0});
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

// The sandbox with 500 crates under GL, frames taking turns at the scenes' full lighting, the plain
// lighting of before (no sky, ambient or fog, no shadows) and not drawing at all: what drawing costs with
// each, and whether a fully lit frame stays within a 60 Hz frame.
void LightingGl(const Counts& counts) {
    Sandbox game(Sandbox::Renderer::Gl);
    if (!game.ready())
        return;
    game.Spawn(Heap(kLit, 7));
    for (int i = 0; i < counts.warm; ++i)
        game.Frame();
    enum { Full, Plain, Undrawn, Modes };
    FrameTimes times[Modes];
    auto frame = [&](int mode) {
        game.SetLighting(mode == Plain ? Sandbox::Lighting::Plain : Sandbox::Lighting::Full);
        game.SetDrawing(mode != Undrawn);
        times[mode].Time([&] { game.Frame(); });
    };
    for (int i = 0; i < counts.steady / 2; ++i)
        for (int k = 0; k < Modes; ++k)
            frame((i + k) % Modes);
    game.SetLighting(Sandbox::Lighting::Full);
    game.SetDrawing(true);
    const double undrawn = times[Undrawn].median();
    std::printf("\nGL renderer: the sandbox with %d crates, %zu frames of each lighting, in turns\n", kLit,
                times[Full].count());
    std::printf("  %-33s %7s %8s %13s\n", "", "median", "p95", "drawing (p50)");
    const char* names[Modes] = {"full (sky, ambient, fog, shadows)", "plain (before)", "not drawn"};
    for (int mode = 0; mode < Modes; ++mode)
        std::printf("  %-33s %7.2f %8.2f %10.2f ms\n", names[mode], times[mode].median(),
                    times[mode].Percentile(0.95), times[mode].median() - undrawn);
    goals.push_back({"lit frame p95, 500 crates (GL), ms", times[Full].Percentile(0.95), 16.7});
}

// One side alone for a profiler, null renderer, after `warm` frames: `what` is "steady" (`frames` frames with
// N crates), "spawn" (N crates spawned and the `frames` frames after) or "teardown" (N crates destroyed and
// that frame). Only that part is measured under callgrind (`--instr-atstart=no`).
bool Profile(bool bareBullet, const std::string& what, int n, int frames, int warm) {
    Sandbox game(Sandbox::Renderer::Null);
    BareWorld bare(Sandbox::Crate(), game.map());
    auto heap = Heap(n, 7);
    auto spawn = [&] {
        bareBullet ? bare.Add(heap) : game.Spawn(heap);
    };
    auto frame = [&] {
        bareBullet ? bare.Frame(kFrame) : game.Frame();
    };
    // Bare Bullet steps in the frames the game would (the game's start-up left its schedule where it is).
    bare.SyncSteps(game.fixedAccumulator());
    if (what != "spawn")
        spawn();
    for (int i = 0; i < warm; ++i)
        frame();
    CALLGRIND_START_INSTRUMENTATION;
    if (what == "steady") {
        for (int i = 0; i < frames; ++i)
            frame();
    } else if (what == "spawn") {
        spawn();
        for (int i = 0; i < frames; ++i)
            frame();
    } else if (what == "teardown") {
        bareBullet ? bare.Frame(kFrame) : (game.DestroyCrates(), game.Frame());
        if (bareBullet)
            bare.RemoveAll();
    } else {
        return false;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // --profile [bare] steady|spawn|teardown N [FRAMES [WARM]]: one side alone, for callgrind or perf.
    if (argc > 3 && std::strcmp(argv[1], "--profile") == 0) {
        int at = std::strcmp(argv[2], "bare") == 0 ? 3 : 2;
        if (argc < at + 2 ||
            !Profile(at == 3, argv[at], std::atoi(argv[at + 1]), argc > at + 2 ? std::atoi(argv[at + 2]) : 60,
                     argc > at + 3 ? std::atoi(argv[at + 3]) : 60)) {
            std::fprintf(stderr,
                         "usage: bench_frame --profile [bare] steady|spawn|teardown N [FRAMES [WARM]]\n");
            return 2;
        }
        return 0;
    }
    bool quick = false, nullOnly = false, glOnly = false, lightingOnly = false;
    for (int i = 1; i < argc; ++i) {
        quick = quick || std::strcmp(argv[i], "--quick") == 0;
        nullOnly = nullOnly || std::strcmp(argv[i], "--null") == 0;
        glOnly = glOnly || std::strcmp(argv[i], "--gl") == 0;
        lightingOnly = lightingOnly || std::strcmp(argv[i], "--lighting") == 0;
    }
    Counts counts = quick ? Counts{20, 120, 30, 120, 3} : Counts{60, 360, 60, 600, 5};
    std::printf("bench_frame%s: the sandbox with N crates against bare Bullet on the same bodies,\n"
                "0.02 s steps in 1/60 s frames, both in this run\n",
                quick ? " --quick" : "");
    if (lightingOnly) {
        LightingGl(ForGl(counts));
    } else {
        if (!glOnly) {
            SteadyRows(Sandbox::Renderer::Null, counts);
            Burst(Sandbox::Renderer::Null, counts);
        }
        if (!nullOnly && SteadyRows(Sandbox::Renderer::Gl, ForGl(counts))) {
            Burst(Sandbox::Renderer::Gl, ForGl(counts));
            SteadyGl(ForGl(counts));
            LightingGl(ForGl(counts));
        }
    }
    std::printf("\ngoals (ratios of this run)\n");
    for (auto& goal : goals)
        std::printf("  %-48s %6.2f  <= %.2f  %s\n", goal.what.c_str(), goal.figure, goal.limit,
                    goal.figure <= goal.limit ? "met" : "MISSED");
    return 0;
}

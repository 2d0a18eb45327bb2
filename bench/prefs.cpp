// One preference write on the SQLite store: an upsert in its own committed transaction (WAL, NORMAL).
#include "engine/prefs/SqlitePrefStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {
void SqliteSetInt(benchmark::State& state) {
    // A random number in the name gives each run its own folder, so no run starts from another's
    // database.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pocket-bench-prefs-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        // The inner block destroys the store before its folder is removed.
        engine::SqlitePrefStore store(folder / "prefs.db");
        int value = 0;
        for (auto _ : state)
            store.SetInt("LevelProgress", ++value);
        if (store.GetInt("LevelProgress") != value)
            state.SkipWithError("the last write did not read back");
    }
    // With an error_code, remove_all reports failure without throwing, so a failed clean-up does
    // not end the run.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(SqliteSetInt)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

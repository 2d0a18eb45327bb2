#!/usr/bin/env bash
# Installs what is missing, builds with g++ and the address and undefined-behaviour sanitizers and runs
# every test; then builds the release tree with clang 14, so the code builds warning-free with both
# compilers and the benchmarks and the shipped binary never rot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export SDL_AUDIODRIVER=dummy
# Every source follows the project's .clang-format.
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
fi
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
# A minute of random play across every scene under the sanitizers, watching memory.
bash scripts/soak.sh 1
cmake --preset release
cmake --build --preset release
# The whole-frame benchmark in short iterations: its ratios against bare Bullet, for the log.
build/release/bench/bench_frame --quick
# A short, bounded fuzzing run of every file reader.
FUZZ_SECONDS="${FUZZ_SECONDS:-15}" bash scripts/fuzz.sh

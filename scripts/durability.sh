#!/usr/bin/env bash
# Kills the game N times (default 200) at random moments while it writes its save, and checks the save after
# each kill (tests/durability). POCKET_DURABILITY_SEED=S repeats a run.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=dummy
cmake --preset dev >/dev/null
cmake --build --preset dev --target durability_tests pocket-sandbox
POCKET_DURABILITY_KILLS="${1:-200}" build/dev/tests/durability/durability_tests

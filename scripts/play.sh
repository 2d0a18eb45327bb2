#!/usr/bin/env bash
# Installs what is missing, builds the release binary and plays: in a window when there is a display,
# otherwise the scripted headless demo tour.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
bin=build/release/apps/pocket-sandbox
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
export SDL_AUDIODRIVER=dummy
exec "$bin" --headless --demo "$@"

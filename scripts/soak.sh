#!/usr/bin/env bash
# Plays random input across every scene under the sanitizer build for about MINUTES (default 1), in fresh
# game processes: the first plays 25 game seconds, each later one as many as the time left allows at the
# speed measured so far (at most 10 minutes each). Fails on a sanitizer report, a crash or a failed step,
# and on resident memory that keeps growing through a process's second half. The ad network fills no ad, so
# no ad screen waits for a close tap that random input never gives.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-1}"
export SDL_AUDIODRIVER=dummy
# A small quarantine, so the sanitizer's own memory settles early instead of looking like growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake --preset dev >/dev/null
cmake --build --preset dev --target pocket-sandbox >/dev/null
game=build/dev/apps/pocket-sandbox
work=build/soak
mkdir -p "$work"

pick() { # one of the arguments, at random
    local choices=("$@")
    echo "${choices[RANDOM % ${#choices[@]}]}"
}

random_play() { # N steps of random input in a play scene
    for ((i = 0; i < $1; i++)); do
        case $((RANDOM % 7)) in
        0) echo "hold $(pick W A S D W W) 0.$((RANDOM % 9 + 1))" ;;
        1) echo "key $(pick Space E Q T LeftShift)" ;;
        2) echo "joystick $(pick -1 -0.5 0 0.5 1) $(pick -1 0 0.5 1) 0.$((RANDOM % 9 + 1))" ;;
        3) echo "look $((RANDOM % 120 - 60)) $((RANDOM % 40 - 20))" ;;
        4) echo "wait 0.$((RANDOM % 9 + 1))" ;;
        5) echo "hold $(pick LeftShift W) 0.5" ;;
        6) echo "key $(pick Alpha1 Alpha2 Space)" ;;
        esac
    done
}

tap() { # taps a UI object once it is shown, then lets the menu's transition run
    echo "wait-shown $1"
    echo "tap $1"
    echo "wait 0.3"
}

script() { # a first run through the tutorial, then rounds over the menu's panels and every play scene
    echo "wait-scene 4"
    random_play 12
    tap BackButton
    echo "wait-scene 1"
    for ((round = 0; round < 200; round++)); do
        tap SettingsButton
        echo "wait-shown SensitivitySlider"
        echo "drag SensitivitySlider $((RANDOM % 800 - 400)) 0"
        tap SettingsPanelClose
        tap SandboxButton
        tap SandboxMap0
        echo "wait-scene 2"
        random_play 20
        tap BackButton
        echo "wait-scene 1"
        tap MissionsButton
        tap Mission0
        echo "wait-scene 3"
        random_play 12
        tap BackButton
        echo "wait-scene 1"
    done
}

rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

end=$((SECONDS + minutes * 60))
process=0
game_seconds=25
while ((process == 0 || end - SECONDS >= 20)); do
    process=$((process + 1))
    started=$SECONDS
    script >"$work/soak.script"
    rm -rf "$work/data"
    "$game" --headless --ads nofill --data-dir "$work/data" --seconds "$game_seconds" --script "$work/soak.script" \
        >"$work/out.log" 2>"$work/err.log" &
    pid=$!
    samples=()
    while kill -0 "$pid" 2>/dev/null; do
        samples+=("$(rss_kb "$pid")")
        sleep 1
    done
    status=0
    wait "$pid" || status=$?
    if ((status != 0)) || grep -qE 'Sanitizer|runtime error' "$work/err.log"; then
        echo "soak: game process $process failed (exit $status); its script and log are in $work" >&2
        grep -E -A20 'Sanitizer|runtime error|failed' "$work/err.log" | head -60 >&2 || true
        exit 1
    fi
    # The next process plays what the time left allows at this one's speed.
    wall=$((SECONDS - started > 0 ? SECONDS - started : 1))
    left=$((end - SECONDS))
    ((left > 600)) && left=600
    game_seconds=$((left * game_seconds / wall))
    ((game_seconds < 10)) && game_seconds=10
    # Growth through the second half: the last sample against the one at the middle.
    count=${#samples[@]}
    if ((count >= 10)); then
        mid=${samples[count / 2]}
        last=${samples[count - 2]}
        echo "soak: process $process: ${count} s, resident memory ${mid} kB at the middle, ${last} kB at the end"
        if ((last > mid + mid / 4 + 32768)); then
            echo "soak: resident memory keeps growing (${mid} kB -> ${last} kB)" >&2
            exit 1
        fi
    fi
done
echo "soak: $process game process(es), no report, no crash, memory steady"

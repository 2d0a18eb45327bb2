#!/usr/bin/env bash
# Builds each libFuzzer target with clang-14 straight from the reader sources and runs it for a bounded
# time (FUZZ_SECONDS, 20 by default): every file the game reads (the save's unlock list and cooldown date,
# the preference store's values, the remote configuration, the ad settings, automation scripts). Fails on a crash, a sanitizer
# report or a broken invariant.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
out=build/fuzz
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
date_sources=(engine/core/DateTime.cpp engine/core/TimeSpan.cpp engine/core/Log.cpp)
prefs_sources=(engine/prefs/SqlitePrefStore.cpp engine/prefs/PrefDatabase.cpp engine/prefs/PrefStore.cpp
    engine/prefs/Prefs.cpp engine/prefs/MemoryPrefStore.cpp engine/core/UtcClock.cpp)

build() { # name, sources...
    local name=$1
    shift
    clang++-14 "${flags[@]}" "$@" -lfmt -o "$out/$name"
}

run() { # name, seed folder
    local name=$1 seeds=$2
    mkdir -p "$out/corpus/$name"
    echo "== $name: ${seconds}s"
    "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$out/$name-" "$out/corpus/$name" "$seeds"
}

build storage_items tests/fuzz/StorageItemsTextFuzz.cpp game/items/StorageItemsText.cpp "${date_sources[@]}"
build packed_date tests/fuzz/PackedDateFuzz.cpp "${date_sources[@]}"
build pref_values tests/fuzz/PrefValuesFuzz.cpp "${prefs_sources[@]}" "${date_sources[@]}" -lsqlite3
build remote_config tests/fuzz/RemoteConfigFuzz.cpp sdk/analytics/RemoteConfigText.cpp sdk/analytics/RemoteValue.cpp
build ad_settings tests/fuzz/AdSettingsFuzz.cpp sdk/ads/AdNetworkSettings.cpp sdk/ads/AdsMode.cpp \
    engine/core/TextFile.cpp engine/core/Log.cpp
build script tests/fuzz/ScriptFuzz.cpp engine/app/ScriptRunner.cpp engine/app/ScriptVerbs.cpp \
    engine/core/TextFile.cpp engine/core/UtcClock.cpp engine/core/Random.cpp engine/core/FixedRandom.cpp \
    "${date_sources[@]}"
run storage_items tests/fuzz/seeds/storage_items
run packed_date tests/fuzz/seeds/packed_date
run pref_values tests/fuzz/seeds/pref_values
run remote_config tests/fuzz/seeds/remote_config
run ad_settings tests/fuzz/seeds/ad_settings
run script tests/fuzz/seeds/script

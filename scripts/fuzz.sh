#!/usr/bin/env bash
# Builds each libFuzzer target with clang-14 straight from the reader sources and runs it for a bounded
# time (FUZZ_SECONDS, 20 by default). Fails on a crash, a sanitizer report or a failed round trip.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
out=build/fuzz
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
date_sources=(engine/core/DateTime.cpp engine/core/TimeSpan.cpp engine/core/Log.cpp)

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
run storage_items tests/fuzz/seeds/storage_items
run packed_date tests/fuzz/seeds/packed_date

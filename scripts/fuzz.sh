#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (shared code under AddressSanitizer and
# UndefinedBehaviorSanitizer), replays every kept regression input, then fuzzes each target for
# FUZZ_SECONDS (default 20). Fails on any crash. Skipped when clang is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, fuzz targets skipped"
    exit 0
fi

seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"
build=build-fuzz

# The picture generator is a build tool, not fuzzed code: the test build's copy (scripts/test.sh
# builds it first) renders the same pictures, so this build need not compile JUCE for it again.
generator=build-tests/resources/korvane_asset_generator_artefacts/Release/korvane_asset_generator
generator_option=()
[ -x "$generator" ] && generator_option=(-DKORVANE_ASSET_GENERATOR="$PWD/$generator")

started=$(date +%s)
# Line tables are all a report's stack needs, and cost less to compile than full debug information;
# -O1 is the sanitizers' own recommendation and compiles in much less time than -O3.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVANE_FUZZ=ON -DKORVANE_BUILD_TESTS=OFF -DKORVANE_SANITIZE=address \
    -DKORVANE_SANITIZE_DEBUG_INFO=-gline-tables-only "${generator_option[@]}" \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" >/dev/null
cmake --build "$build" --target korvane_fuzzers --parallel "$jobs"
echo "fuzz: build took $(($(date +%s) - started)) s" >&2

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/artifacts"

# Every target fuzz/CMakeLists.txt builds, in its order. Each run is time-bound and uses one core,
# so as many run at once as there are cores; their reports are printed in order afterwards.
mapfile -t fuzzers <"$build/fuzz/fuzzers.txt"

fuzz_one() {
    local fuzzer=$1
    local binary="$build/fuzz/$fuzzer"
    local regressions="fuzz/regressions/$fuzzer"
    local seeds="fuzz/corpus/$fuzzer"
    local corpus="$build/corpus/$fuzzer"
    local log="$build/$fuzzer.log"
    mkdir -p "$corpus"

    if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
        echo "fuzz: $fuzzer: replaying $(ls "$regressions" | wc -l) regression inputs"
        if ! "$binary" -close_fd_mask=3 "$regressions"/* >"$log" 2>&1; then
            tail -n 40 "$log"
            echo "fuzz: $fuzzer failed on a kept regression input"
            return 1
        fi
    fi

    echo "fuzz: $fuzzer: ${seconds}s"
    local dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    local status=0
    "$binary" -max_total_time="$seconds" -max_len=8192 -timeout=60 -close_fd_mask=3 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$fuzzer-" "${dirs[@]}" >"$log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|SUMMARY)" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "fuzz: $fuzzer failed (exit $status); crashing input in $build/artifacts/"
        return 1
    fi
}

for fuzzer in "${fuzzers[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    (
        status=0
        fuzz_one "$fuzzer" || status=$?
        echo "$status" >"$build/$fuzzer.status"
    ) >"$build/$fuzzer.report" 2>&1 &
done
wait

failed=0
for fuzzer in "${fuzzers[@]}"; do
    cat "$build/$fuzzer.report"
    [ "$(cat "$build/$fuzzer.status" 2>/dev/null)" = "0" ] || failed=1
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "fuzz: all targets clean"

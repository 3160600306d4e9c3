#!/usr/bin/env bash
# Runs the libFuzzer targets of a checked build (scripts/test.sh builds them beside the suite):
# each replays every kept regression input, then fuzzes for FUZZ_SECONDS (default 20). Fails on
# any crash, leak or sanitizer report, and on a kept input that fails again.
#   bash scripts/fuzz.sh [build folder]     (default build-tests)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-tests}"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"

if [ ! -f "$build/fuzz/fuzzers.txt" ]; then
    echo "fuzz: no fuzz targets in $build (configure it with -DCMAKE_BUILD_TYPE=Checked and clang)" >&2
    exit 1
fi

source scripts/sanitizer-options.sh
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/artifacts"

# Every target fuzz/CMakeLists.txt builds, in its order. Each run is time-bound and uses one core,
# so as many run at once as there are cores; their reports are printed in order afterwards.
mapfile -t fuzzers <"$build/fuzz/fuzzers.txt"

fuzz_one() {
    local fuzzer=$1
    local binary="$build/fuzz/$fuzzer"
    local regressions="fuzz/regressions/$fuzzer"
    local seeds="fuzz/corpus/$fuzzer"
    local corpus="$work/corpus/$fuzzer"
    local log="$work/$fuzzer.log"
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
        -artifact_prefix="$work/artifacts/$fuzzer-" "${dirs[@]}" >"$log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|SUMMARY)" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "fuzz: $fuzzer failed (exit $status); crashing input in $work/artifacts/"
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
        echo "$status" >"$work/$fuzzer.status"
    ) >"$work/$fuzzer.report" 2>&1 &
done
wait

failed=0
for fuzzer in "${fuzzers[@]}"; do
    cat "$work/$fuzzer.report"
    [ "$(cat "$work/$fuzzer.status" 2>/dev/null)" = "0" ] || failed=1
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "fuzz: all targets clean"

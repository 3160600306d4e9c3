#!/usr/bin/env bash
# Installs the dependencies, then builds and runs everything once, in one checked build: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer over our code. The build holds the plug-in (VST3
# and Standalone), the test suite, the VST3 host test, the fuzz targets and the benchmarks; the
# whole suite runs under a virtual X display, so every test is also a memory-error check, and
# beside it each benchmark runs once to its end, with no time judged (CTest entries labelled
# "bench"); then the fuzz targets replay their kept inputs and fuzz briefly (scripts/fuzz.sh). Each
# stage reports its wall time in one line on stderr.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$(date +%s)
stage_start=$started
stage_done() {
    local now
    now=$(date +%s)
    echo "test.sh: stage $1 took $((now - stage_start)) s ($((now - started)) s in all)" >&2
    stage_start=$now
}

bash scripts/install-deps.sh
stage_done install-deps
bash scripts/check-format.sh
stage_done format

jobs=$(nproc)
build=build-tests
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Checked -DKORVANE_BUILD_BENCH=ON >/dev/null
stage_done configure
cmake --build "$build" --parallel "$jobs"
stage_done build

# A leak, an overflow or undefined behaviour fails the test that caused it.
source scripts/sanitizer-options.sh

# Most cases spend their time waiting on the simulated instruments' replies and the editor's
# timers, not computing: twice as many at once as there are cores keeps the cores busy, and on a
# machine of few cores at least eight at once keep the waits from adding up.
tests_at_once=$((jobs * 2))
[ "$tests_at_once" -lt 8 ] && tests_at_once=8
(cd "$build" && xvfb-run -a -s "-screen 0 1600x1200x24" \
    ctest --output-on-failure --parallel "$tests_at_once" --timeout 600)
stage_done ctest

bash scripts/fuzz.sh "$build"
stage_done fuzz

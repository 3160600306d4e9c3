#!/usr/bin/env bash
# Installs the dependencies, builds the plug-in and the test suite, and runs every test
# (GUI tests under a virtual X display). Fuzz targets run briefly when clang is present.
# Each stage reports its wall time in one line on stderr.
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
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=ON
stage_done configure
cmake --build build-tests --parallel "$jobs"
stage_done build

cd build-tests
# Most cases spend their time waiting on the simulated instruments' replies and the editor's
# timers, not computing: twice as many at once as there are cores keeps the cores busy, and on a
# machine of few cores at least eight at once keep the waits from adding up.
tests_at_once=$((jobs * 2))
[ "$tests_at_once" -lt 8 ] && tests_at_once=8
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --parallel "$tests_at_once" --timeout 600
cd ..
stage_done ctest

if [ -x scripts/fuzz.sh ]; then
    bash scripts/fuzz.sh
fi
stage_done fuzz

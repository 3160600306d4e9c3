#!/usr/bin/env bash
# Installs the dependencies, builds the plug-in and the test suite, and runs every test
# (GUI tests under a virtual X display). Fuzz targets run briefly when clang is present.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh

jobs=$(nproc)
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=ON
cmake --build build-tests --parallel "$jobs"

cd build-tests
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --parallel "$jobs" --timeout 600
cd ..

if [ -x scripts/fuzz.sh ]; then
    bash scripts/fuzz.sh
fi

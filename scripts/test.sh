#!/usr/bin/env bash
# Builds the test build (AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs every test, GUI tests offscreen. Also builds the widget-free core and
# tomary-cli alone, so nothing in the core can start depending on widgets,
# and runs every fuzz target briefly (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --fuzz
jobs="$(nproc)"

echo "== core and tomary-cli without the widgets"
cmake -S . -B build-nogui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOMARY_GUI=OFF -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-nogui -j"$jobs"

echo "== test build"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOMARY_SANITIZE=ON -DTOMARY_BENCH=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== fuzz targets, 15 s each"
# Every reader's target runs briefly: one that faults at once fails here.
scripts/fuzz.sh 15

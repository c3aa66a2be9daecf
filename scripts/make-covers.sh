#!/usr/bin/env bash
# Draws the covers of the example library into resources/example/Couvertures
# and rebuilds the example's files from its tables. Run it after changing
# resources/example/exemple.tsv; the results are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target tomary-example-covers tomary-cli
example="$PWD/resources/example"
rm -rf "$example/Couvertures"
build-release/src/app/tomary-example-covers "$example/exemple.tsv" "$example/Couvertures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build-release/src/cli/tomary-cli example "$example/exemple.tsv" "$work/Exemple.LIV"
for file in Exemple.LIV Exemple.PRE Tomary.aut Tomary.emp; do
  cp "$work/$file" "$example/$file"
done

#!/usr/bin/env bash
# Builds a release Tomary and starts it on a large synthetic library (100,000
# books unless a number is given), with its authors, loans and borrowers. The
# library is written once into a program folder of its own,
# build-release/grande-N, which the program is pointed at.
set -euo pipefail
cd "$(dirname "$0")/.."
books="${1:-100000}"
[ $# -gt 0 ] && shift
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
folder="$PWD/build-release/grande-$books"
if [ ! -f "$folder/Tomary.ini" ]; then
  build-release/src/cli/tomary-cli generate --books "$books" --folder "$folder"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun affichage (DISPLAY) : lancez Tomary depuis une session graphique." >&2
  exit 1
fi
TOMARY_PROGRAM_FOLDER="$folder" exec build-release/src/app/tomary

#!/usr/bin/env bash
# Builds a release Tomary and starts it on the bundled example library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
example="$PWD/resources/example/Exemple.LIV"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun affichage (DISPLAY) : lancez Tomary depuis une session graphique." >&2
  exit 1
fi
if [ -f "$example" ]; then
  exec build-release/src/app/tomary "$example" "$@"
else
  exec build-release/src/app/tomary "$@"
fi

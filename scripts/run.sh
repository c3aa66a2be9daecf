#!/usr/bin/env bash
# Builds a release Tomary and starts it on the bundled example library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
# The example is copied once beside the program, so working in it never
# changes the files of the source tree. Its authors and borrowers are shared
# files, read from the program folder: they go there unless the user already
# has their own.
program="build-release/src/app"
mkdir -p "$program/Exemple"
for own in Exemple.LIV Exemple.PRE; do
  if [ -f "resources/example/$own" ] && [ ! -e "$program/Exemple/$own" ]; then
    cp "resources/example/$own" "$program/Exemple/$own"
  fi
done
# The covers: the books name them relative to the program folder.
if [ -d resources/example/Couvertures ] && [ ! -e "$program/Exemple/Couvertures" ]; then
  cp -r resources/example/Couvertures "$program/Exemple/Couvertures"
fi
for shared in Tomary.aut Tomary.emp; do
  if [ -f "resources/example/$shared" ] && [ ! -e "$program/$shared" ]; then
    cp "resources/example/$shared" "$program/$shared"
  fi
done
example="$PWD/$program/Exemple/Exemple.LIV"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun affichage (DISPLAY) : lancez Tomary depuis une session graphique." >&2
  exit 1
fi
if [ -f "$example" ]; then
  exec "$program/tomary" "$example" "$@"
else
  exec "$program/tomary" "$@"
fi

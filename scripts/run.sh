#!/usr/bin/env bash
# Builds a release Tomary and starts it on the bundled example library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOMARY_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
example="$PWD/resources/example/Exemple.LIV"
# The authors and borrowers of the example are shared files, read from the
# program folder: put them there unless the user already has their own.
for shared in Tomary.aut Tomary.emp; do
  if [ -f "resources/example/$shared" ] && [ ! -e "build-release/src/app/$shared" ]; then
    cp "resources/example/$shared" "build-release/src/app/$shared"
  fi
done
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun affichage (DISPLAY) : lancez Tomary depuis une session graphique." >&2
  exit 1
fi
if [ -f "$example" ]; then
  exec build-release/src/app/tomary "$example" "$@"
else
  exec build-release/src/app/tomary "$@"
fi

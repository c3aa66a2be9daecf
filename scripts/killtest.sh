#!/usr/bin/env bash
# Kills "tomary-cli convert" at random moments N times (100 unless given) and
# checks after each kill that the output and its ".old" copy are each either
# the previous file or the whole new one, byte for byte, and that the new
# file, when it is there, reads back as the same books (tomary-cli dump).
#
#   scripts/killtest.sh [N]
#
# The conversion writes over an existing output, so each kill falls before,
# during or after the replacement. Exit status 1 when an output was damaged.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-100}"
scripts/deps.sh
build=build-nogui
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOMARY_GUI=OFF -DTOMARY_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tomary-cli >/dev/null
cli="$PWD/$build/src/cli/tomary-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$cli" generate --books 1000 --seed 1 old.LIV >/dev/null
"$cli" generate --books 2000 --seed 2 source.LIV >/dev/null
# The whole new file: a conversion left to finish.
cp old.LIV out.LIV
"$cli" convert source.LIV out.LIV >/dev/null
mv out.LIV new.LIV
rm -f out.LIV.old
"$cli" dump new.LIV >new.dump

# How long one conversion takes, to spread the kills over it (and a little past).
start=$(date +%s%N)
cp old.LIV out.LIV
"$cli" convert source.LIV out.LIV >/dev/null
span_us=$(( ($(date +%s%N) - start) / 1000 * 12 / 10 ))
echo "one conversion: $((span_us * 10 / 12 / 1000)) ms; killing $kills times within $((span_us / 1000)) ms of the start"

same() { cmp -s "$1" "$2"; }
damaged=0 before=0 old_copies=0 replaced=0 leftovers=0
for ((i = 1; i <= kills; i++)); do
  rm -f out.LIV out.LIV.old out.LIV.*
  cp old.LIV out.LIV
  delay_us=$(( (RANDOM * 32768 + RANDOM) % span_us ))
  "$cli" convert source.LIV out.LIV >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if same out.LIV old.LIV; then
    before=$((before + 1))
  elif same out.LIV new.LIV; then
    replaced=$((replaced + 1))
    if ! "$cli" dump out.LIV | cmp -s - new.dump; then
      echo "kill $i after ${delay_us} us: out.LIV has the new bytes but does not read back the same" >&2
      damaged=$((damaged + 1))
    fi
  else
    echo "kill $i after ${delay_us} us: out.LIV is neither the old file nor the new one ($(stat -c %s out.LIV 2>/dev/null || echo missing) bytes)" >&2
    cp out.LIV "damaged-$i.LIV" 2>/dev/null || true
    damaged=$((damaged + 1))
  fi
  if [ -e out.LIV.old ]; then
    old_copies=$((old_copies + 1))
    if ! same out.LIV.old old.LIV; then
      echo "kill $i after ${delay_us} us: out.LIV.old is not the previous file" >&2
      damaged=$((damaged + 1))
    fi
  fi
  # What a kill may leave beside: the unfinished new file of the save.
  for f in out.LIV.*; do
    [ -e "$f" ] && [ "$f" != out.LIV.old ] && leftovers=$((leftovers + 1))
  done
done
echo "$kills kills: $before left the old file, $replaced the whole new one, $damaged damaged;" \
     "$old_copies left a .old copy (each the previous file); $leftovers unfinished temporary files left beside"
[ "$damaged" -eq 0 ]

#!/usr/bin/env bash
# Fuzzes the readers: builds the libFuzzer targets of fuzz/ (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz, then runs
# each for SECONDS (60 unless given), one after the other, and prints for
# each its executions, coverage and the faults found, as a table.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (targets: fuzz/targets/fuzz_<TARGET>.cpp)
#
# Each target keeps its growing corpus in build-fuzz/fuzz-corpus/<target>
# (seeded from fuzz/corpus/<target>), its log in build-fuzz/fuzz-logs and
# the inputs of its faults in build-fuzz/fuzz-faults/<target>. A fault found
# goes into tests/data/fuzz/<target>/ with its fix (ctest replays it).
# Exit status 1 when a target found a fault. TOMARY_FUZZ_NICE (default 19) is
# the niceness of the runs, TOMARY_FUZZ_JOBS the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
scripts/deps.sh --fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/targets/fuzz_*.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name#fuzz_}")
  done
fi
for t in "${targets[@]}"; do
  [ -f "fuzz/targets/fuzz_$t.cpp" ] || { echo "No fuzz target '$t' (fuzz/targets/fuzz_$t.cpp)" >&2; exit 2; }
done

# Every reader has a target: a source that reads a native file, an INI
# document, a table, XML, JSON, a network answer, a local socket, the command
# line or a text file line by line must be named on the "// Reaches:" line of
# some fuzz/targets/fuzz_*.cpp.
readers_pattern='TNativeFileReader|TIniFile::parse|readTabRows\(|QXmlStreamReader|QDomDocument|QJsonDocument::fromJson|QNetworkReply'
readers_pattern+='|QLocalSocket|TStartupSwitches::parse|in\.readLine\('
reached="$(sed -n 's|^// Reaches: ||p' fuzz/targets/fuzz_*.cpp | tr ' ' '\n')"
unfuzzed=()
while read -r source; do
  [ -n "$source" ] || continue
  name="$(basename "$source" .cpp)"
  grep -qx "$name" <<<"$reached" || unfuzzed+=("$source")
done < <(grep -rlE "$readers_pattern" src --include=*.cpp | grep -vE '^src/(ui|app)/' | sort)
if [ ${#unfuzzed[@]} -gt 0 ]; then
  echo "Readers without a fuzz target (name them on a target's \"// Reaches:\" line, see docs/ARCHITECTURE.md):" >&2
  printf '  %s\n' "${unfuzzed[@]}" >&2
  exit 1
fi

build="$PWD/build-fuzz"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DTOMARY_FUZZ=ON -DTOMARY_GUI=OFF -DTOMARY_TESTS=OFF >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build "$build" -j"${TOMARY_FUZZ_JOBS:-$(nproc)}" --target "${build_targets[@]}"

logs="$build/fuzz-logs"
mkdir -p "$logs"
# ASan keeps freed memory in a quarantine of 256 MB by default. With Qt's
# allocations that alone fills half of the 512 MB limit below and, after a
# few hundred thousand inputs, ends a long run with an "out of memory" on
# whatever input is current (measured: 406 MB after 1,000 configuration
# inputs with the default, 101 MB with 16 MB). A small quarantine still
# catches a use after free of the input just run.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
rows=()
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  faults="$build/fuzz-faults/$t"
  mkdir -p "$corpus" "$faults"
  options=(-max_total_time="$seconds" -rss_limit_mb=512 -timeout=5 -close_fd_mask=3 -print_final_stats=1
           -artifact_prefix="$faults/")
  [ -f "fuzz/dict/$t.dict" ] && options+=(-dict="$PWD/fuzz/dict/$t.dict")
  log="$logs/$t.log"
  before="$(find "$faults" -maxdepth 1 -type f | wc -l)"
  echo "== $t: ${seconds} s"
  set +e
  nice -n "${TOMARY_FUZZ_NICE:-19}" "$build/fuzz/fuzz_$t" "${options[@]}" "$corpus" "$PWD/fuzz/corpus/$t" >"$log" 2>&1
  code=$?
  set -e
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  per_second="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  progress="$(grep -E '^#[0-9]+' "$log" | tail -1 || true)"
  cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$progress")"
  ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$progress")"
  if [ -z "$executions" ]; then
    # A fault ends the run before its final statistics.
    executions="$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$progress")"
  fi
  fault="-"
  # A time-out on a loaded machine may be the scheduler's, not the reader's:
  # the input is run once more, alone, and counts only if it times out again.
  newest="$(ls -tp "$faults" 2>/dev/null | grep -v / | head -1 || true)"
  if [ "$code" -ne 0 ] && [[ "$newest" == timeout-* ]] &&
     "$build/fuzz/fuzz_$t" -timeout=5 -rss_limit_mb=512 -close_fd_mask=3 "$faults/$newest" >>"$log" 2>&1; then
    mkdir -p "$faults/not-reproduced"
    mv "$faults/$newest" "$faults/not-reproduced/"
    code=0
    fault="(a time-out that did not come again: not-reproduced/$newest)"
  fi
  after="$(find "$faults" -maxdepth 1 -type f | wc -l)"
  if [ "$code" -ne 0 ] || [ "$after" -gt "$before" ]; then
    status=1
    kind="$(grep -oE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer|UndefinedBehaviorSanitizer)[^()]*' "$log" | head -1 || true)"
    [ -z "$kind" ] && kind="$(grep -oE 'runtime error: .*|ERROR: .*' "$log" | head -1 || true)"
    newest="$(ls -tp "$faults" 2>/dev/null | grep -v / | head -1 || true)"
    fault="${kind:-exit $code} ${newest:+($faults/$newest)}"
  fi
  rows+=("$(printf '%-14s %10s %8s %7s %7s  %s' "$t" "${executions:-0}" "${per_second:-0}" "${cov:-?}" "${ft:-?}" "$fault")")
done

echo
printf '%-14s %10s %8s %7s %7s  %s\n' "target" "executions" "exec/s" "cov" "ft" "fault"
for row in "${rows[@]}"; do echo "$row"; done
echo "(${seconds} s each; logs in $logs)"
exit $status

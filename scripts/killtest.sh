#!/usr/bin/env bash
# Kills tomary-cli at random moments while it writes, N times per job (100
# unless given), and checks after each kill that every file the job touches
# is either what it was before or the whole new file, byte for byte.
#
#   scripts/killtest.sh [N] [JOB...]     (jobs: convert import export backup; all unless named)
#
#   convert  a 2,000-book library converted over an existing 1,000-book file
#   import   an XML document of 2,000 books imported into a 1,000-book library
#            (books, then the authors they bring)
#   export   a 2,000-book library exported as XML over an earlier export
#   backup   two libraries backed up over an earlier backup; after each kill
#            the backup folder must also pass "backup --verify"
#
# Each job starts from the same folder each time; the job run once to its end
# gives the new state. A file in neither state is an unfinished temporary file
# left beside (counted, not a fault). Exit status 1 when a file was damaged.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-100}"
[ $# -gt 0 ] && shift
jobs=("$@")
[ ${#jobs[@]} -gt 0 ] || jobs=(convert import export backup)
for job in "${jobs[@]}"; do
  case "$job" in convert | import | export | backup) ;; *) echo "unknown job: $job" >&2; exit 2 ;; esac
done
scripts/deps.sh
build=build-nogui
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOMARY_GUI=OFF -DTOMARY_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tomary-cli >/dev/null
cli="$PWD/$build/src/cli/tomary-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Nothing of the user's own: settings and caches go into the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" TOMARY_PROGRAM_FOLDER="$work/program"
mkdir -p "$HOME" "$TOMARY_PROGRAM_FOLDER"
inputs="$work/inputs"
mkdir -p "$inputs"
"$cli" generate --books 1000 --seed 1 "$inputs/small.LIV" >/dev/null
"$cli" generate --books 2000 --seed 2 "$inputs/source.LIV" >/dev/null
"$cli" export --xml "$inputs/source.LIV" "$inputs/source.xml" >/dev/null

# The folder a job starts from, in $work/$job/old.
setup() {
  local job="$1" old="$work/$1/old"
  mkdir -p "$old"
  case "$job" in
    convert) cp "$inputs/small.LIV" "$old/out.LIV" ;;
    import) cp "$inputs/small.LIV" "$old/livres.LIV" ;;
    export) "$cli" export --xml "$inputs/small.LIV" "$old/out.xml" >/dev/null ;;
    backup)
      mkdir -p "$old/premiere" "$old/seconde"
      cp "$inputs/source.LIV" "$old/premiere/livres.LIV"
      cp "$inputs/small.LIV" "$old/seconde/livres.LIV"
      printf '[INTERNE]\nNomBaseLivres=%s\n[RECENT]\nDatabase1=%s\n' \
        "$TOMARY_PROGRAM_FOLDER/premiere/livres.LIV" "$TOMARY_PROGRAM_FOLDER/seconde/livres.LIV" \
        >"$TOMARY_PROGRAM_FOLDER/Tomary.ini"
      # The earlier backup: the second library alone.
      printf '[INTERNE]\nNomBaseLivres=%s\n' "$TOMARY_PROGRAM_FOLDER/seconde/livres.LIV" >"$work/earlier.ini"
      ;;
  esac
}

# Becomes the job, in the current folder (run in a subshell: the process to
# kill is then the subshell's own).
run_job() {
  case "$1" in
    convert) exec "$cli" convert "$inputs/source.LIV" out.LIV ;;
    import) exec "$cli" import "$inputs/source.xml" livres.LIV ;;
    export) exec "$cli" export --xml "$inputs/source.LIV" out.xml ;;
    backup) exec "$cli" backup "$PWD/Sauvegarde" ;;
  esac
}

# Every file under a folder with its digest, one per line: "digest  path".
digests() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }

damaged_total=0
for job in "${jobs[@]}"; do
  setup "$job"
  old="$work/$job/old" new="$work/$job/new" run="$work/$job/run"
  if [ "$job" = backup ]; then
    # The databases live in the program folder the configuration names;
    # the backup folder starts as an earlier backup.
    rm -rf "$TOMARY_PROGRAM_FOLDER/premiere" "$TOMARY_PROGRAM_FOLDER/seconde"
    cp -a "$old/premiere" "$old/seconde" "$TOMARY_PROGRAM_FOLDER/"
    cp "$TOMARY_PROGRAM_FOLDER/Tomary.ini" "$work/backup.ini"
    cp "$work/earlier.ini" "$TOMARY_PROGRAM_FOLDER/Tomary.ini"
    (cd "$old" && run_job backup >/dev/null 2>&1)
    cp "$work/backup.ini" "$TOMARY_PROGRAM_FOLDER/Tomary.ini"
    rm -rf "$old/premiere" "$old/seconde"
  fi
  # Left to finish three times; the kills are spread over the shortest run
  # and a little past it.
  span_us=0
  for ((r = 0; r < 3; r++)); do
    rm -rf "$new" && cp -a "$old" "$new"
    start=$(date +%s%N)
    (cd "$new" && run_job "$job" >/dev/null 2>&1) || { echo "$job: the job failed when left to finish" >&2; exit 1; }
    took_us=$(( ($(date +%s%N) - start) / 1000 * 12 / 10 ))
    [ "$span_us" -gt 0 ] && [ "$span_us" -le "$took_us" ] || span_us=$took_us
  done
  echo "$job: the files after a whole run: $(cd "$new" && find . -type f | sort | tr '\n' ' ')"
  declare -A before=() after=()
  while read -r digest path; do before["$path"]="$digest"; done < <(digests "$old")
  while read -r digest path; do after["$path"]="$digest"; done < <(digests "$new")
  if [ "$(digests "$old")" = "$(digests "$new")" ]; then
    echo "$job: the job changed nothing" >&2
    exit 1
  fi
  echo "$job: one run $((span_us * 10 / 12 / 1000)) ms; killing $kills times within $((span_us / 1000)) ms of the start"

  untouched=0 whole=0 mixed=0 damaged=0 leftovers=0
  for ((i = 1; i <= kills; i++)); do
    rm -rf "$run" && cp -a "$old" "$run"
    delay_us=$(( (RANDOM * 32768 + RANDOM) % span_us ))
    (cd "$run" && run_job "$job" >/dev/null 2>&1) &
    pid=$!
    sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    declare -A now=()
    while read -r digest path; do now["$path"]="$digest"; done < <(digests "$run")
    olds=0 news=0 bad=()
    for path in $(printf '%s\n' "${!before[@]}" "${!after[@]}" | sort -u); do
      current="${now[$path]:-absent}" was="${before[$path]:-absent}" will="${after[$path]:-absent}"
      if [ "$current" = "$was" ] && [ "$current" = "$will" ]; then
        continue
      elif [ "$current" = "$was" ]; then
        olds=$((olds + 1))
      elif [ "$current" = "$will" ]; then
        news=$((news + 1))
      else
        bad+=("$path ($([ "$current" = absent ] && echo missing || echo "neither old nor new"))")
      fi
    done
    for path in "${!now[@]}"; do
      [ -n "${before[$path]:-}" ] || [ -n "${after[$path]:-}" ] || leftovers=$((leftovers + 1))
    done
    if [ "$job" = backup ] && [ ${#bad[@]} -eq 0 ] &&
       ! "$cli" backup --verify "$run/Sauvegarde" >/dev/null 2>&1; then
      bad+=("Sauvegarde (does not verify)")
    fi
    if [ ${#bad[@]} -gt 0 ]; then
      echo "$job: kill $i after ${delay_us} us: ${bad[*]}" >&2
      rm -rf "$work/damaged-$job-$i" && cp -a "$run" "$work/damaged-$job-$i"
      damaged=$((damaged + 1))
    elif [ $olds -gt 0 ] && [ $news -gt 0 ]; then
      mixed=$((mixed + 1))
    elif [ $news -gt 0 ]; then
      whole=$((whole + 1))
    else
      untouched=$((untouched + 1))
    fi
    unset now
  done
  unset before after
  echo "$job: $kills kills: $untouched left every file as it was, $whole every file new, $mixed some files new" \
       "and the others as they were, $damaged damaged; $leftovers unfinished temporary files left beside"
  damaged_total=$((damaged_total + damaged))
done
[ "$damaged_total" -eq 0 ]

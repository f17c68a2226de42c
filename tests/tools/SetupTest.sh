#!/usr/bin/env bash
# The shared set-up of the tools: the parallel jobs fit the cores and the free memory, JOBS chooses; a command
# run quietly keeps its output in its log and, failing, shows the log's tail and ends the script with its code.
set -u
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
expect() { # expect WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}
jobs_with() { # jobs_with MEMINFO_KIB MIB_PER_JOB [JOBS]
  printf 'MemTotal:       99999999 kB\nMemAvailable:   %s kB\n' "$1" >"$WORK/meminfo"
  (source "$ROOT/tools/setup.sh"; SETUP_MEMINFO="$WORK/meminfo" JOBS="${3:-}" jobs "$2")
}
cores="$(nproc)"
least() { echo $(($1 < $2 ? $1 : $2)); }

expect "4 GiB free, sanitizer jobs" "$(least "$cores" 2)" "$(jobs_with $((4 * 1024 * 1024)) 1536)"
expect "4 GiB free, other jobs" "$(least "$cores" 4)" "$(jobs_with $((4 * 1024 * 1024)) 1024)"
expect "hardly any memory free" "1" "$(jobs_with 1024 1536)"
expect "plenty free" "$cores" "$(jobs_with $((1024 * 1024 * 1024)) 1536)"
expect "JOBS chooses" "3" "$(jobs_with 1024 1536 3)"
jobs_with 1024 1536 many >/dev/null 2>"$WORK/err"
expect "JOBS not a number" "2" "$?"
expect "JOBS not a number says so" "JOBS takes a whole number of jobs from 1, not 'many'" "$(cat "$WORK/err")"

(source "$ROOT/tools/setup.sh"; quietly "$WORK/ok.log" bash -c 'echo built') >"$WORK/out" 2>&1
expect "a quiet success prints nothing" "" "$(cat "$WORK/out")"
expect "a quiet success keeps its output in the log" "built" "$(cat "$WORK/ok.log")"
quiet_failure() { source "$ROOT/tools/setup.sh"; quietly "$WORK/bad.log" bash -c 'echo first; echo last; exit 3'; echo "went on"; }
(quiet_failure) >"$WORK/out" 2>"$WORK/err"
expect "a quiet failure ends the script with its code" "3" "$?"
expect "a quiet failure prints nothing on standard output" "" "$(cat "$WORK/out")"
expect "a quiet failure shows the log's tail" "last" "$(tail -n 1 "$WORK/err")"

[ "$failures" -eq 0 ] && echo "all set-up checks passed"
exit "$failures"

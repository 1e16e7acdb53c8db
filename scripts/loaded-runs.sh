#!/usr/bin/env bash
# Runs the whole built test suite several times beside busy loops, so that a
# test failing by chance on a loaded machine shows up. Prints per run its
# result, its time and the load average seen during it (mean and highest of
# the 1-minute figure, sampled every 5 s), and at the end every test that
# failed, with the runs it failed in and its first failing line.
#
#   scripts/loaded-runs.sh [ctest arguments, e.g. -R tst_video]
#   env: RUNS (default 10), BUSY (busy loops, default the number of cores),
#        BUILD_DIR (default build), JOBS (ctest -j, default as scripts/test.sh),
#        LOG_DIR (default $BUILD_DIR/loaded-logs)
# Exits non-zero when any run failed.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -uo pipefail
cd "$(dirname "$0")/.."

RUNS="${RUNS:-10}"
BUSY="${BUSY:-$(nproc)}"
BUILD_DIR="${BUILD_DIR:-build}"
jobs=$(($(nproc) * 2 + 4))
if [ "$jobs" -gt 24 ]; then jobs=24; fi
JOBS="${JOBS:-$jobs}"
LOG_DIR="${LOG_DIR:-$BUILD_DIR/loaded-logs}"

if [ ! -f "$BUILD_DIR/CTestTestfile.cmake" ]; then
  echo "No built tree in $BUILD_DIR (run scripts/build.sh first)." >&2
  exit 2
fi
mkdir -p "$LOG_DIR"
LOG_DIR=$(cd "$LOG_DIR" && pwd)
export QT_QPA_PLATFORM=offscreen

pids=()
stop_all() {
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null
  wait 2>/dev/null
  pids=()
}
trap stop_all EXIT
trap 'exit 130' INT TERM

for ((i = 0; i < BUSY; i++)); do
  sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
  pids+=($!)
done
echo "Loaded runs: $RUNS runs of ctest -j$JOBS beside $BUSY busy loops on $(nproc) cores; logs in $LOG_DIR"

# The lines "<run> <test>" of every failure, and per failure its first
# failing line, in $LOG_DIR/failures.
: >"$LOG_DIR/failures"
failed_runs=0
for ((run = 1; run <= RUNS; run++)); do
  log="$LOG_DIR/run-$run.log"
  loads="$LOG_DIR/run-$run.load"
  : >"$loads"
  (while :; do cut -d' ' -f1 /proc/loadavg >>"$loads"; sleep 5; done) </dev/null >/dev/null 2>&1 &
  sampler=$!
  start=$SECONDS
  (cd "$BUILD_DIR" && ctest --output-on-failure -j"$JOBS" "$@") >"$log" 2>&1
  status=$?
  took=$((SECONDS - start))
  kill "$sampler" 2>/dev/null
  wait "$sampler" 2>/dev/null
  cut -d' ' -f1 /proc/loadavg >>"$loads"
  load=$(awk '{ s += $1; if ($1 > m) m = $1 } END { if (NR) printf "mean %.1f, highest %.1f", s / NR, m }' "$loads")
  summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
  [ -n "$summary" ] || summary="no result (ctest exit $status)"
  if [ "$status" -ne 0 ]; then
    failed_runs=$((failed_runs + 1))
    verdict=FAILED
  else
    verdict=passed
  fi
  printf 'run %d: %s: %s; %d s; load %s\n' "$run" "$verdict" "$summary" "$took" "$load"
  # A failed test's output follows its result line, up to the next result
  # line; its first failing line is Qt Test's first FAIL! (with the Loc line
  # after it), else the first line that names a crash, a timeout or an error.
  awk -v run="$run" '
    function flush() {
      if (name == "") return
      line = fail != "" ? fail : (other != "" ? other : "(no failing line in its output)")
      printf "%s\t%s\t%s\n", run, name, line
      name = ""
    }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      flush()
      if ($0 ~ /\*\*\*|Failed|Exception|Timeout/ && $0 !~ /Passed/) {
        name = $0
        sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
        reason = name
        sub(/ .*/, "", name)
        sub(/^[^ ]* [. ]*/, "", reason)
        fail = ""; other = ""; want_loc = 0
        if (reason ~ /Timeout/) other = "timed out"
      }
      next
    }
    /^[0-9]+% tests passed/ { flush(); next }
    name == "" { next }
    want_loc { if ($0 ~ /Loc: /) { gsub(/^ +/, ""); fail = fail " " $0 } want_loc = 0 }
    fail == "" && /^FAIL! / { fail = $0; want_loc = 1; next }
    other == "" && /(SIGSEGV|SIGABRT|Segmentation|[Aa]borted|Received signal|ERROR:|[Ee]rror:|QFATAL|ASSERT)/ {
      other = $0; gsub(/^ +/, "", other)
    }
    END { flush() }' "$log" >>"$LOG_DIR/failures"
done
stop_all

echo
if [ "$failed_runs" -eq 0 ]; then
  echo "All $RUNS runs passed."
  exit 0
fi
echo "$failed_runs of $RUNS runs failed. Tests that failed (runs: first failing line):"
awk -F'\t' '
  { if (!($2 in runs)) { order[++n] = $2; first[$2] = $3 } runs[$2] = runs[$2] (runs[$2] == "" ? "" : ",") $1 }
  END { for (i = 1; i <= n; i++) printf "  %s (runs %s): %s\n", order[i], runs[order[i]], first[order[i]] }' \
  "$LOG_DIR/failures"
exit 1

#!/usr/bin/env bash
# Runs the whole built test suite (ctest, as registered: offscreen, and the
# xvfb tests in their X servers) with the clock faked to several instants, so
# that a test depending on the time of day or the date shows up:
#   00:00:30, 06:00:00, 12:00:00, 19:10:00, 23:59:30 local time of FAKE_DATE,
#   the leap day 2028-02-29 (06:00:00, 12:00:00, 23:59:30), the last day of
#   February in a common year (2027-02-28 23:59:30),
#   and across the daylight-saving changes of Europe/Berlin
#   (2026-03-29 01:59:30 CET, 2026-10-25 02:59:30 CEST).
# The faked clock keeps running from each instant (an offset to the real
# clock, shared by every process of the run); the monotonic clock is left
# alone, so timers, timeouts and the X server behave as usual.
# Prints passed/failed per instant and exits non-zero when any failed.
#
#   scripts/faketime-suite.sh [ctest arguments, e.g. -R tst_video]
#   env: BUILD_DIR (default build), JOBS (ctest -j, default 4),
#        FAKE_DATE (YYYY-MM-DD, default today), LOG_DIR (default
#        $BUILD_DIR/faketime-logs), FAKE_ONLY (extended regex: only the
#        instants whose label matches, e.g. "23:59|Berlin")
# Conventions and the other scripts: docs/DEVELOPING.md.
set -uo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-4}"
FAKE_DATE="${FAKE_DATE:-$(date +%F)}"
LOG_DIR="${LOG_DIR:-$BUILD_DIR/faketime-logs}"

if [ ! -f "$BUILD_DIR/CTestTestfile.cmake" ]; then
  echo "No built tree in $BUILD_DIR (run scripts/build.sh first)." >&2
  exit 2
fi

# faketime is needed here only, not for the build.
if ! command -v faketime >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: faketime"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends faketime
fi

# "zone|local time|label": the zone empty means the machine's own. The DST
# instants carry their zone abbreviation, for the hour that comes twice.
INSTANTS=(
  "|$FAKE_DATE 00:00:30|00:00:30"
  "|$FAKE_DATE 06:00:00|06:00:00"
  "|$FAKE_DATE 12:00:00|12:00:00"
  "|$FAKE_DATE 19:10:00|19:10:00"
  "|$FAKE_DATE 23:59:30|23:59:30"
  "|2028-02-29 06:00:00|2028-02-29 06:00:00 (leap day)"
  "|2028-02-29 12:00:00|2028-02-29 12:00:00 (leap day)"
  "|2028-02-29 23:59:30|2028-02-29 23:59:30 (leap day)"
  "|2027-02-28 23:59:30|2027-02-28 23:59:30 (end of February)"
  "Europe/Berlin|2026-03-29 01:59:30 CET|Europe/Berlin 2026-03-29 01:59:30 (to summer time)"
  "Europe/Berlin|2026-10-25 02:59:30 CEST|Europe/Berlin 2026-10-25 02:59:30 (to winter time)"
)

# Runs a command in the zone (empty: the machine's own).
in_zone() {
  local zone="$1"
  shift
  if [ -n "$zone" ]; then TZ="$zone" "$@"; else "$@"; fi
}

mkdir -p "$LOG_DIR"
ABS_BUILD="$(cd "$BUILD_DIR" && pwd)"
failed_instants=0
summary=()
start_all=$(date +%s)

for entry in "${INSTANTS[@]}"; do
  IFS='|' read -r zone when label <<<"$entry"
  if [ -n "${FAKE_ONLY:-}" ] && ! grep -qE -- "$FAKE_ONLY" <<<"$label"; then
    continue
  fi
  tz="${zone:-${TZ:-}}"
  target=$(in_zone "$tz" date -d "$when" +%s) || { echo "bad instant: $when" >&2; exit 2; }
  offset=$((target - $(date +%s)))
  if [ "$offset" -ge 0 ]; then spec="+$offset"; else spec="$offset"; fi
  log="$LOG_DIR/$(echo "$label" | tr -c 'A-Za-z0-9\n' '_').log"
  echo "== $label (faked: $(in_zone "$tz" date -d "@$target" '+%F %T %Z'))"
  t0=$(date +%s)
  # FAKETIME holds the offset for every process ctest starts, the X servers
  # included; DONT_FAKE_MONOTONIC keeps the monotonic clock real.
  (
    cd "$ABS_BUILD"
    if [ -n "$tz" ]; then export TZ="$tz"; fi
    export QT_QPA_PLATFORM=offscreen
    # Without this, libfaketime shifts the time-outs of waits on the
    # monotonic clock (QThread::wait, QWaitCondition) by the offset.
    export FAKETIME_FORCE_MONOTONIC_FIX=0
    faketime -m --exclude-monotonic -f "$spec" \
      ctest -j"$JOBS" --output-on-failure "$@"
  ) >"$log" 2>&1
  rc=$?
  secs=$(( $(date +%s) - t0 ))
  counts=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    line="passed  $label: ${counts:-?} (${secs} s)"
  else
    failed_instants=$((failed_instants + 1))
    names=$(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' |
      sed -E 's/^\s+[0-9]+ - //' | tr '\n' ';' | sed 's/;$//')
    line="FAILED  $label: ${counts:-ctest exit $rc} [${names}] (${secs} s, log $log)"
  fi
  echo "$line"
  summary+=("$line")
done

echo
echo "== faked-clock runs ($(( $(date +%s) - start_all )) s in all)"
for line in "${summary[@]}"; do echo "$line"; done
if [ "$failed_instants" -ne 0 ]; then
  echo "$failed_instants of ${#summary[@]} instants failed."
  exit 1
fi
echo "All ${#summary[@]} instants passed."

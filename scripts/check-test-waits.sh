#!/usr/bin/env bash
# Checks that tests wait for conditions, not for time: a plain
# QTest::qWait( under tests/ must say why on its line or the line before
# (a "//" comment); a stillness check goes through test_wait::StaysStill
# (tests/stays_still.h).
# Usage: scripts/check-test-waits.sh [source root]   (exit 1 on a plain wait)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
[ -d tests ] || exit 0
bad=0
while IFS= read -r -d '' file; do
  out=$(awk -v f="$file" '
    /QTest::qWait\(/ && $0 !~ /\/\// && prev !~ /\/\// {
      sub(/^[ \t]+/, ""); print f ":" FNR ": a plain QTest::qWait without a comment saying why time itself is waited for: " $0
    }
    { prev = $0 }' "$file")
  if [ -n "$out" ]; then
    printf '%s\n' "$out"
    bad=1
  fi
done < <(find tests -path tests/scripts -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
exit $bad

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
# Prints the build's and the tests' times apart and the 20 slowest tests.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh

# Sets cpu to the CPU seconds (user + system) of the finished children of
# this shell (not in a subshell: its own children would be none).
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
cpu=0
children_cpu() {
  times >"$cpu_file"
  cpu=$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } printf "%d", s }' \
    "$cpu_file")
}

# The installing before the build counts in neither figure.
children_cpu
deps_cpu=$cpu
start=$SECONDS
./scripts/build.sh
build_wall=$((SECONDS - start))
children_cpu
build_cpu=$((cpu - deps_cpu))

export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-build}"
mkdir -p Testing
log=Testing/ci_ctest.log
start=$SECONDS
# Most tests spend most of their time waiting (on timers, windows and the
# demo service; about a quarter of a core each on average), so twice as many
# jobs as cores and a few more keep small machines busy.
jobs=$(($(nproc) * 2 + 4))
if [ "$jobs" -gt 24 ]; then jobs=24; fi
set +e
ctest --output-on-failure -j"${CTEST_JOBS:-$jobs}" "$@" | tee "$log"
status=${PIPESTATUS[0]}
set -e
test_wall=$((SECONDS - start))
children_cpu
test_cpu=$((cpu - deps_cpu - build_cpu))

echo
echo "Slowest tests (seconds):"
# ctest's result lines: "  3/714 Test  #12: name ......   Passed   12.34 sec".
# awk reads the whole list: a reader that stopped early (head) would end sort
# with SIGPIPE, and pipefail would end the script before the summary.
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$log" |
  sort -rn | awk 'NR <= 20 { printf "  %8.1f  %s\n", $1, $2 }'
echo
printf 'Build: %d s (%d CPU s); tests: %d s (%d CPU s); together %d s (%d CPU s) on %d cores\n' \
  "$build_wall" "$build_cpu" "$test_wall" "$test_cpu" $((build_wall + test_wall)) $((build_cpu + test_cpu)) "$(nproc)"
exit "$status"

#!/bin/sh
# scripts/loaded-runs.sh on a small suite of its own: a test that passes, one
# that fails a Qt Test check and one that crashes. Two runs; the crash only in
# the second. Prints PASS lines the registration looks for.
# Arguments: <loaded-runs.sh>
script="$1"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/build"
cat >"$dir/build/CTestTestfile.cmake" <<CT
add_test(passes "sh" "-c" "exit 0")
add_test(checks "sh" "-c" "echo 'PASS   : tst_x::a()'; echo 'FAIL!  : tst_x::b() Compared values are not the same'; echo '   Loc: [tst_x.cpp(12)]'; echo 'FAIL!  : tst_x::c() later'; exit 1")
add_test(crashes "sh" "-c" "n=\$(cat $dir/count 2>/dev/null || echo 0); echo \$((n + 1)) >$dir/count; [ \$n -eq 0 ] || { echo 'Received signal 11 (SIGSEGV)'; kill -SEGV \$\$; }")
CT
out=$(RUNS=2 BUSY=1 JOBS=1 BUILD_DIR="$dir/build" LOG_DIR="$dir/logs" bash "$script" 2>&1)
status=$?
echo "$out"
fail=0
[ "$status" -ne 0 ] || { echo "FAIL: a failed run exited 0"; fail=1; }
echo "$out" | grep -qE '^run 1: FAILED: 67% tests passed, 1 tests failed out of 3; [0-9]+ s; load mean [0-9.]+, highest [0-9.]+$' \
  || { echo "FAIL: run 1's line"; fail=1; }
echo "$out" | grep -qE '^run 2: FAILED: 33% tests passed, 2 tests failed out of 3;' || { echo "FAIL: run 2's line"; fail=1; }
echo "$out" | grep -qF '  checks (runs 1,2): FAIL!  : tst_x::b() Compared values are not the same Loc: [tst_x.cpp(12)]' \
  || { echo "FAIL: the check's first failing line"; fail=1; }
echo "$out" | grep -qF '  crashes (runs 2): Received signal 11 (SIGSEGV)' || { echo "FAIL: the crash's line"; fail=1; }
echo "$out" | grep -q 'passes (runs' && { echo "FAIL: a passing test listed"; fail=1; }

# A suite that passes: exit 0 and no failures listed.
sed -i '/checks\|crashes/d' "$dir/build/CTestTestfile.cmake"
out=$(RUNS=1 BUSY=1 JOBS=1 BUILD_DIR="$dir/build" LOG_DIR="$dir/logs" bash "$script" 2>&1) \
  || { echo "$out"; echo "FAIL: a passing suite exited non-zero"; fail=1; }
echo "$out" | grep -q '^All 1 runs passed\.$' || { echo "$out"; echo "FAIL: no all-passed line"; fail=1; }
[ "$fail" -eq 0 ] && echo "PASS: loaded runs report"
exit "$fail"

#!/usr/bin/env bash
# Builds wallclient with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan (or $BUILD_DIR) and runs every test under them. Leak checks stay
# on; scripts/lsan.supp silences only leaks inside system, X, fontconfig and Qt
# libraries. Exits non-zero on any build failure, finding or failed test.
# Arguments go to ctest (e.g. -R tst_video).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
./scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc)}
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1

# -O1 keeps the run fast, -g1 gives file:line in the reports at a small size.
SECONDS=0
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DWC_SANITIZE=ON \
      "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"
echo "sanitize.sh: build took ${SECONDS} s"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
# Keep Qt's own plug-in caches and font look-ups quiet and repeatable.
export QT_QPA_PLATFORM=offscreen

SECONDS=0
status=0
cd "$BUILD_DIR"
ctest --output-on-failure -j"$JOBS" "$@" || status=$?
echo "sanitize.sh: tests took ${SECONDS} s"
exit $status

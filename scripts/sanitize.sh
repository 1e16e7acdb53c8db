#!/usr/bin/env bash
# Builds wallclient with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan (or $BUILD_DIR) and runs every test under them. Leak checks stay
# on; scripts/lsan.supp silences only leaks inside system, X, fontconfig and Qt
# libraries. Exits non-zero on any build failure, finding or failed test.
# Arguments go to ctest (e.g. -R tst_video). JOBS sets the parallelism.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
./scripts/setup-deps.sh

BUILD_DIR=${BUILD_DIR:-build-asan}
# Parallel compile and test jobs. A sanitized compile takes much memory and the
# machine is often shared: half the cores, at most 4, unless JOBS is given.
if [[ -z ${JOBS:-} ]]; then
    JOBS=$(( $(nproc) / 2 ))
    (( JOBS > 4 )) && JOBS=4
    (( JOBS < 1 )) && JOBS=1
fi
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1

# Tools the build runs (the PDF writer) are sanitized too: the same options
# and suppressions hold for them as for the tests.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"

# -O1 keeps the run fast, -g1 gives file:line in the reports at a small size.
# Without the libraries' precompiled headers this build also shows a source
# that does not include what it uses.
SECONDS=0
source scripts/generator.sh
# shellcheck disable=SC2046
cmake $(wc_generator_args "$BUILD_DIR") -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DWC_SANITIZE=ON \
      -DWC_LIBRARY_PCH=OFF "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"
echo "sanitize.sh: build took ${SECONDS} s"

# Keep Qt's own plug-in caches and font look-ups quiet and repeatable.
export QT_QPA_PLATFORM=offscreen
# The X tests draw without OpenGL: the GLX integration's driver, unloaded at
# exit, leaves a leak LeakSanitizer cannot name (no module to suppress).
export QT_XCB_GL_INTEGRATION=none

SECONDS=0
status=0
cd "$BUILD_DIR"
ctest --output-on-failure -j"$JOBS" "$@" || status=$?
echo "sanitize.sh: tests took ${SECONDS} s"
exit $status

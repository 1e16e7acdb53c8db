#!/bin/sh
# The layer check reads a build folder and writes nothing in it: the small
# tree beside this script is configured with WC_DEEP on, the check is run on
# it, and the folder's files (names, times, sizes and the contents of
# CMakeCache.txt, the build file and CTestTestfile.cmake) are compared,
# times to the nanosecond. The check must still read the graph with the
# folder's options: the page library 9 links above svc.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/wc-layers-build.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
build=$tmp/build
generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
# shellcheck disable=SC2086
if ! cmake $generator -S "$here/tree" -B "$build" -DWC_DEEP=ON >"$tmp/configure.log" 2>&1; then
  cat "$tmp/configure.log"
  echo "FAIL: the tree does not configure"
  exit 1
fi
snapshot() {
  (cd "$build" && find . -print0 | sort -z | xargs -0 stat -c '%n %Y.%y %s' \
   && for f in CMakeCache.txt build.ninja Makefile CTestTestfile.cmake; do
        [ -f "$f" ] && cksum "$f"
      done)
}
before=$(snapshot)
bash "$check" "$here/tree" "$build" >"$tmp/check.log" 2>&1
status=$?
after=$(snapshot)
cat "$tmp/check.log"
if [ "$before" != "$after" ]; then
  echo "FAIL: the check changed the build folder:"
  printf '%s\n' "$before" >"$tmp/before"
  printf '%s\n' "$after" >"$tmp/after"
  diff "$tmp/before" "$tmp/after"
  exit 1
fi
if [ "$status" = 0 ] || ! grep -q 'feature library page_lib: 9 links down to svc' "$tmp/check.log"; then
  echo "FAIL: the check did not read the graph of the folder's options (status $status)"
  exit 1
fi
echo "PASS: the build folder is unchanged and its graph was checked"

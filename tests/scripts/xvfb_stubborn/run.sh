#!/bin/sh
# xvfb_run.sh under a server that outlives TERM: the wrapper still ends, with
# the command's status, and the server is gone.
set -u
here=$(cd "$(dirname "$0")" && pwd)
wrapper=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/wc-stubborn.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
STUBBORN_PID="$tmp/pid" XVFB_RUN_GRACE=1 PATH="$here/bin:$PATH" \
  sh "$wrapper" sh -c 'exit 3'
status=$?
if [ "$status" != 3 ]; then
  echo "FAIL: the wrapper gave $status, the command 3"
  exit 1
fi
pid=$(cat "$tmp/pid")
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the server $pid is still running"
  kill -9 "$pid"
  exit 1
fi
echo "PASS: the wrapper ended and the server is gone"

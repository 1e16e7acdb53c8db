#!/bin/sh
# Runs a command in a fresh X server (xvfb-run -a) under the openbox window
# manager: starts openbox, waits until it manages the screen, runs the
# command, stops openbox and exits with the command's status.
set -u
if [ "${1:-}" != "--in-x" ]; then
  exec xvfb-run -a sh "$0" --in-x "$@"
fi
shift

openbox --sm-disable >/dev/null 2>&1 &
wm=$!

# openbox publishes its client list on the root window once it has set up
# the screen and manages windows (the check window comes earlier).
tries=0
until obxprop --root _NET_CLIENT_LIST 2>/dev/null | grep -q "_NET_CLIENT_LIST"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "xvfb_wm_run: openbox did not start" >&2
    kill "$wm" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done

"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status

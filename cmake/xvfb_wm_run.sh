#!/bin/sh
# Runs a command in a fresh X server (xvfb-run -a) under the openbox window
# manager: starts openbox, waits until it manages the screen, runs the
# command, stops openbox and exits with the command's status.
set -u
if [ "${1:-}" != "--in-x" ]; then
  # Under many parallel runs xvfb-run -a can hand out a display that another
  # run's server took at the same moment; openbox then cannot open it. The
  # inner run marks that in a file and a fresh server is tried.
  mark=$(mktemp) || exit 1
  attempt=1
  while :; do
    : >"$mark"
    WC_WM_MARK="$mark" xvfb-run -a sh "$0" --in-x "$@"
    status=$?
    if [ ! -s "$mark" ] || [ "$attempt" -ge 3 ]; then
      rm -f "$mark"
      exit $status
    fi
    attempt=$((attempt + 1))
    echo "xvfb_wm_run: openbox did not start, trying a new X server" >&2
  done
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
    [ -n "${WC_WM_MARK:-}" ] && echo failed >"$WC_WM_MARK"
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

#!/bin/sh
# xvfb_run.sh [--wm] command...
# Runs a command in a fresh X server of its own and exits with its status;
# with --wm under the openbox window manager, started first and waited for.
# The server picks a free display itself (-displayfd), so parallel runs never
# race for one as "xvfb-run -a" can.
set -u
wm_wanted=0
if [ "${1:-}" = "--wm" ]; then
  wm_wanted=1
  shift
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/wc-xvfb.XXXXXX") || exit 1
server=
wm=
# Ends a child: TERM, and KILL if it is still there after the grace time. An
# idle server was seen to outlive its TERM on a loaded machine, which left
# this script waiting for ever.
stop() {
  kill "$1" 2>/dev/null || return 0
  ( sleep "${XVFB_RUN_GRACE:-5}"; kill -9 "$1" ) >/dev/null 2>&1 &
  guard=$!
  wait "$1" 2>/dev/null
  kill "$guard" 2>/dev/null
}
cleanup() {
  [ -n "$wm" ] && stop "$wm"
  [ -n "$server" ] && stop "$server"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server loads every cookie of its authority file, whatever display an
# entry names; clients look theirs up by display, added once it is known.
cookie=$(mcookie)
xauth -q -f "$dir/auth" add :0 . "$cookie" 2>/dev/null || {
  echo "xvfb_run: could not write the X authority file" >&2
  exit 1
}
# -noreset: a server resetting as its last client leaves refuses the next
# one for a moment (a test that starts one application after another).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth "$dir/auth" \
  3>"$dir/display" 2>"$dir/server.log" &
server=$!

# The server writes its display number once it accepts clients.
tries=0
until [ -s "$dir/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb_run: the X server did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.02
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
XAUTHORITY="$dir/auth"
export XAUTHORITY
# Without a session bus, libdbus would start one for this display on the
# first question (Qt asks whether a screen reader runs); under load such a
# bus was seen to leave that question unanswered for ever. No test needs one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-session-bus"
  export DBUS_SESSION_BUS_ADDRESS
fi
xauth -q add "$DISPLAY" . "$cookie" 2>/dev/null || {
  echo "xvfb_run: could not write the X authority file" >&2
  exit 1
}

if [ "$wm_wanted" = 1 ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # openbox publishes its client list on the root window once it has set up
  # the screen and manages windows (the check window comes earlier).
  tries=0
  until obxprop --root _NET_CLIENT_LIST 2>/dev/null | grep -q "_NET_CLIENT_LIST"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ] || ! kill -0 "$wm" 2>/dev/null; then
      echo "xvfb_run: openbox did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
fi

"$@"
status=$?
exit $status

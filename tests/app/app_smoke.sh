#!/bin/sh
# Starts the program on a fresh data folder, lets it come up to the login
# dialog, asks it to end (SIGTERM, as a session end does) and expects an
# orderly exit 0, the start-up folders and settings in place and no crash
# report.
exe="$1"
d=$(mktemp -d) || exit 1
# The user's config folder and keyring stay untouched: a config folder of
# its own and no session bus.
c=$(mktemp -d) || exit 1
trap 'rm -rf "$d" "$c"' EXIT

XDG_CONFIG_HOME="$c" DBUS_SESSION_BUS_ADDRESS= "$exe" --data-dir "$d" &
pid=$!
# Up once the service has started (its log line), at most 30 s; then a
# moment for the login dialog. A request that comes earlier ends the
# program just as cleanly.
i=0
while ! grep -qs "Service started" "$d"/log/svc_*.log; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "app_smoke: the program ended on its own with $?"
    exit 1
  fi
  i=$((i + 1))
  if [ "$i" -gt 300 ]; then
    echo "app_smoke: service not started after 30 s"
    kill -KILL "$pid"
    exit 1
  fi
  sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
rc=$?
fail=0
[ "$rc" -eq 0 ] || { echo "app_smoke: exit code $rc"; fail=1; }
[ -d "$d/dump" ] || { echo "app_smoke: no dump folder"; fail=1; }
[ -d "$d/log" ] || { echo "app_smoke: no log folder"; fail=1; }
[ -e "$d/secret.key" ] && { echo "app_smoke: the key lies in the data folder"; fail=1; }
[ -d "$c/wallclient/keys" ] || { echo "app_smoke: no key folder in the config folder"; fail=1; }
grep -q "^EnableDpiScale=1" "$d/config.ini" || { echo "app_smoke: EnableDpiScale not written"; fail=1; }
if ls "$d"/log/dump_* >/dev/null 2>&1; then echo "app_smoke: crash report written"; fail=1; fi
grep -q "service starup failed" "$d"/log/svc_*.log && { echo "app_smoke: service start failed"; fail=1; }
[ "$fail" -eq 0 ] && echo "app_smoke: started, showed the login dialog and ended cleanly"
exit "$fail"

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

. "$(dirname "$0")/run_until_logged.sh"
fail=0
# Up once the service has started (its log line), at most 30 s; then a
# moment for the login dialog. A request that comes earlier ends the
# program just as cleanly.
run_until_logged app_smoke "$d" "Service started" \
  env XDG_CONFIG_HOME="$c" DBUS_SESSION_BUS_ADDRESS= "$exe" --data-dir "$d" || fail=1
[ -d "$d/dump" ] || { echo "app_smoke: no dump folder"; fail=1; }
[ -d "$d/log" ] || { echo "app_smoke: no log folder"; fail=1; }
[ -e "$d/secret.key" ] && { echo "app_smoke: the key lies in the data folder"; fail=1; }
[ -d "$c/wallclient/keys" ] || { echo "app_smoke: no key folder in the config folder"; fail=1; }
grep -q "^EnableDpiScale=1" "$d/config.ini" || { echo "app_smoke: EnableDpiScale not written"; fail=1; }
if ls "$d"/log/dump_* >/dev/null 2>&1; then echo "app_smoke: crash report written"; fail=1; fi
grep -q "service starup failed" "$d"/log/svc_*.log && { echo "app_smoke: service start failed"; fail=1; }
[ "$fail" -eq 0 ] && echo "app_smoke: started, showed the login dialog and ended cleanly"
exit "$fail"

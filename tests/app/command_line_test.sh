#!/bin/sh
# The program's command line: --version and --help print and exit 0, a wrong
# command line is refused on stderr with status 2, each without a display and
# without writing anything (fresh HOME, XDG folders, temporary folder and
# working folder stay empty). --help names exactly the options the manual
# page names.
# Arguments: <program> <version> <manual page source>
exe="$1"
version="$2"
man="$3"
t=$(mktemp -d) || exit 1
trap 'rm -rf "$t"' EXIT
fail=0
say() { echo "command_line_test: $*"; }

# Runs the program with the arguments in a fresh environment: its output in
# $t/out and $t/err, its status in $rc; fails when anything was written.
run() {
  rm -rf "$t/env" && mkdir -p "$t/env/home" "$t/env/config" "$t/env/data" "$t/env/cache" "$t/env/state" \
    "$t/env/run" "$t/env/tmp" "$t/env/cwd" && chmod 700 "$t/env/run"
  (cd "$t/env/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u WALLCLIENT_DATA_DIR -u DBUS_SESSION_BUS_ADDRESS \
     QT_QPA_PLATFORM= HOME="$t/env/home" XDG_CONFIG_HOME="$t/env/config" XDG_DATA_HOME="$t/env/data" \
     XDG_CACHE_HOME="$t/env/cache" XDG_STATE_HOME="$t/env/state" XDG_RUNTIME_DIR="$t/env/run" \
     TMPDIR="$t/env/tmp" timeout 20 "$exe" "$@" >"$t/out" 2>"$t/err")
  rc=$?
  left=$(cd "$t/env" && find . -mindepth 2 | head -n 5)
  [ -z "$left" ] || { say "'$*' wrote $left"; fail=1; }
}

run --version
[ "$rc" -eq 0 ] || { say "--version exits with $rc"; cat "$t/err"; fail=1; }
[ "$(head -n 1 "$t/out")" = "wallclient $version" ] || { say "--version prints '$(head -n 1 "$t/out")'"; fail=1; }
grep -q "GNU GPL version 3 or later" "$t/out" || { say "--version names no licence"; fail=1; }
[ -s "$t/err" ] && { say "--version writes to stderr: $(cat "$t/err")"; fail=1; }

# The options the manual page names (\fB\-\-data\-dir\fR and the like).
sed 's/\\-/-/g' "$man" | grep -o '\\fB-[-a-z]*\\fR' | sed 's/^\\fB//; s/\\fR$//' | sort -u >"$t/man_options"
[ -s "$t/man_options" ] || { say "no options found in $man"; fail=1; }
for h in --help -h; do
  run "$h"
  [ "$rc" -eq 0 ] || { say "$h exits with $rc"; cat "$t/err"; fail=1; }
  head -n 1 "$t/out" | grep -q '^Usage: wallclient' || { say "$h prints no usage line"; fail=1; }
  [ -s "$t/err" ] && { say "$h writes to stderr: $(cat "$t/err")"; fail=1; }
  # Options in the help: words that begin with a dash after a blank or a comma.
  sed 's/,/ /g' "$t/out" | tr ' ' '\n' | sed 's/\.$//' | grep '^-[-a-z]*[a-z]$' | sort -u >"$t/help_options"
  if ! cmp -s "$t/man_options" "$t/help_options"; then
    say "$h and the manual page name different options:"
    diff "$t/man_options" "$t/help_options"
    fail=1
  fi
done

# Wrong command lines: each named on stderr, status 2, nothing on stdout.
for args in "--bogus" "-x" "--data-dir" "--site=" "stray" "--data-dir $t/d --frobnicate"; do
  # shellcheck disable=SC2086
  run $args
  [ "$rc" -eq 2 ] || { say "'$args' exits with $rc, not 2"; fail=1; }
  [ -s "$t/out" ] && { say "'$args' writes to stdout"; fail=1; }
  grep -q "^wallclient: " "$t/err" || { say "'$args' gives no error line: $(cat "$t/err")"; fail=1; }
  grep -q -- "wallclient --help" "$t/err" || { say "'$args' gives no hint"; fail=1; }
done
grep -q "unknown option '--frobnicate'" "$t/err" || { say "the unknown option is not named: $(cat "$t/err")"; fail=1; }
[ -e "$t/d" ] && { say "a refused command line made its data folder"; fail=1; }

# --help after other options still only prints.
run --data-dir "$t/d" -platform offscreen --help
[ "$rc" -eq 0 ] && head -n 1 "$t/out" | grep -q '^Usage: wallclient' || { say "--help after options: $rc"; fail=1; }
[ -e "$t/d" ] && { say "--help made the data folder"; fail=1; }

[ "$fail" -eq 0 ] && say "--version, --help and wrong command lines checked"
exit "$fail"

# Sourced by the tests that start the program itself.
# run_until_logged NAME DATA WANT CMD...: starts CMD in the background, waits
# at most 30 s for WANT in DATA's service log, gives the program half a
# second more, asks it to end (SIGTERM, as a session end does) and expects
# exit 0. Messages start with NAME; returns 1 on any failure.
run_until_logged() {
  name=$1 data=$2 want=$3
  shift 3
  "$@" &
  pid=$!
  i=0
  while ! grep -qs "$want" "$data"/log/svc_*.log; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo "$name: the program ended on its own with $? before '$want'"
      return 1
    fi
    i=$((i + 1))
    if [ "$i" -gt 300 ]; then
      echo "$name: no '$want' after 30 s"
      kill -KILL "$pid"
      return 1
    fi
    sleep 0.1
  done
  sleep 0.5
  kill -TERM "$pid"
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || { echo "$name: exit code $rc after '$want'"; return 1; }
  return 0
}

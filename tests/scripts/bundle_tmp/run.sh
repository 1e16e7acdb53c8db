#!/bin/sh
# A bundled case that leaves files in its TMPDIR, one written by a static
# destroyed at exit, fails and names them; its folder goes anyway. The same
# case leaving nothing passes and leaves nothing.
# Arguments: <bundle holding tst_bundle_tmp>
bundle="$1"
base=$(mktemp -d) || exit 1
trap 'rm -rf "$base"' EXIT
export QT_QPA_PLATFORM=offscreen
out=$(WC_TEST_LEAVE_TMP=1 TMPDIR="$base" "$bundle" tst_bundle_tmp 2>&1)
rc=$?
echo "$out" | grep -q "left in its temporary folder: left-at-exit left-in-case$" \
  || { echo "FAIL: the leftovers are not named:"; echo "$out"; exit 1; }
[ "$rc" -ne 0 ] || { echo "FAIL: the case that left files passed"; exit 1; }
[ -z "$(ls -A "$base")" ] || { echo "FAIL: left in TMPDIR: $(ls -A "$base")"; exit 1; }
TMPDIR="$base" "$bundle" tst_bundle_tmp >"$base.log" 2>&1 || { echo "FAIL: the clean case failed"; cat "$base.log"; rm -f "$base.log"; exit 1; }
rm -f "$base.log"
[ -z "$(ls -A "$base")" ] || { echo "FAIL: the clean case left: $(ls -A "$base")"; exit 1; }
echo "PASS: the bundle's temporary folder"

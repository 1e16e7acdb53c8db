#!/bin/sh
# Builds the Debian package from the build folder into a fresh folder and
# checks it: its control fields, where it puts the libraries, that its
# binaries are stripped and hardened, that no maintainer script runs
# ldconfig, that its copyright file gives every third-party file its own
# holder and licence (package_copyright.py), that it carries the program's
# licence (GPL-3+), and, where lintian is installed, that lintian --pedantic
# --display-info finds no tag at all beyond the overrides the package ships
# (resources/linux/wallclient.lintian-overrides, each with its reason).
# Arguments: <build folder>
build="$1"
out=$(mktemp -d) || exit 1
x=$(mktemp -d) || exit 1
trap 'rm -rf "$out" "$x"' EXIT
fail=0
say() { echo "package_test: $*"; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { say "cpack failed"; cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/wallclient_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { say "no package written"; cat "$out/cpack.log"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
field Maintainer | grep -q '@localhost' && { say "Maintainer has a local mail host"; fail=1; }
[ -n "$(dpkg-deb -f "$deb" Description | sed -n '2p')" ] || { say "no extended description"; fail=1; }
for r in qttranslations5-l10n fonts-wqy-microhei; do
  field Recommends | grep -qw "$r" || { say "$r not recommended"; fail=1; }
  field Depends | grep -qw "$r" && { say "$r is a hard dependency"; fail=1; }
done

dpkg-deb -x "$deb" "$x/root" && dpkg-deb -e "$deb" "$x/control" || { say "package unreadable"; exit 1; }
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
[ -e "$x/root/usr/lib/$arch/wallclient/libsvc.so" ] || { say "libraries not under usr/lib/$arch/wallclient"; fail=1; }
for s in postinst postrm preinst prerm; do
  [ -f "$x/control/$s" ] && grep -q ldconfig "$x/control/$s" && { say "$s runs ldconfig"; fail=1; }
done
for f in usr/share/doc/wallclient/copyright usr/share/doc/wallclient/changelog.gz usr/share/man/man1/wallclient.1.gz \
         usr/share/icons/hicolor/128x128/apps/wallclient.png; do
  [ -s "$x/root/$f" ] || { say "missing $f"; fail=1; }
done
python3 "$(dirname "$0")/package_copyright.py" "$x/root" || { say "the copyright file does not cover the package"; fail=1; }
# The program's own paragraph and its licence's text in Debian's common licences.
copyright="$x/root/usr/share/doc/wallclient/copyright"
awk '/^Files: \*$/{p=1} p&&/^License:/{print $2; exit}' "$copyright" | grep -qx 'GPL-3+' \
  || { say "the program's paragraph is not under GPL-3+"; fail=1; }
awk -v RS= 'index($0, "License: GPL-3+\n") == 1' "$copyright" | grep -q '/usr/share/common-licenses/GPL-3' \
  || { say "no GPL-3+ paragraph pointing at /usr/share/common-licenses/GPL-3"; fail=1; }
field Description | grep -q 'GNU General Public License' || { say "the description names no licence"; fail=1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$x/root/usr/share/metainfo/io.github.wallclient.metainfo.xml" \
  || { say "metainfo's licence is not GPL-3.0-or-later"; fail=1; }
version=$(field Version)
grep -q "release version=\"$version\"" "$x/root/usr/share/metainfo/io.github.wallclient.metainfo.xml" \
  || { say "metainfo's release is not $version"; fail=1; }
zcat "$x/root/usr/share/doc/wallclient/changelog.gz" | head -n 1 | grep -qF "($version)" \
  || { say "changelog's version is not $version"; fail=1; }

exe="$x/root/usr/bin/wallclient"
if command -v readelf >/dev/null; then
  readelf -S "$exe" | grep -q '\.symtab' && { say "the program is not stripped"; fail=1; }
  readelf -d "$exe" | grep -q 'BIND_NOW\|FLAGS.*NOW' || { say "the program is not linked with -z now"; fail=1; }
  readelf -l "$exe" | grep -q GNU_RELRO || { say "the program has no RELRO segment"; fail=1; }
  svc="$x/root/usr/lib/$arch/wallclient/libsvc.so"
  readelf -W --dyn-syms "$svc" | grep -q '__stack_chk_fail' || { say "libsvc.so has no stack protector"; fail=1; }
  readelf -W --dyn-syms "$svc" | grep -q '__memcpy_chk\|__sprintf_chk\|__printf_chk' || { say "libsvc.so is not fortified"; fail=1; }
fi

if command -v lintian >/dev/null; then
  # Lintian leaves its ELF index (mldbm-elf-*) in TMPDIR: it goes with $out.
  TMPDIR="$out" lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$out/lintian.log" 2>&1
  rc=$?
  # Its note on running as root is not about the package.
  grep -v '^running with root privileges' "$out/lintian.log"
  [ "$rc" -eq 0 ] || { say "lintian failed ($rc)"; fail=1; }
  grep -q '^[EWIPX]: ' "$out/lintian.log" && { say "lintian --pedantic found tags"; fail=1; }
else
  say "lintian not installed: its check skipped"
fi
[ "$fail" -eq 0 ] && say "package $(basename "$deb") checked"
exit "$fail"

#!/bin/sh
# Installs the build into a fresh prefix and starts the installed program
# there: once on a fresh data folder up to the login dialog, then with an
# automatic login to the demo installation up to the main window. Each run
# ends on SIGTERM with exit 0 and no crash report. Also checks the desktop
# entry, the icon, the AppStream metainfo and that every library the
# program loads from the project comes from the prefix.
# Arguments: <build folder> <install_autologin helper> <library folder, relative to the prefix>
build="$1"
prep="$2"
libdir="${3:-lib/wallclient}"
p=$(mktemp -d) || exit 1
d=$(mktemp -d) || exit 1
c=$(mktemp -d) || exit 1
trap 'rm -rf "$p" "$d" "$c"' EXIT
fail=0
say() { echo "install_test: $*"; }

cmake --install "$build" --prefix "$p" >/dev/null || { say "cmake --install failed"; exit 1; }
exe="$p/bin/wallclient"
[ -x "$exe" ] || { say "no $exe"; exit 1; }
for f in share/wallclient/res/style_wall.qss share/wallclient/site/demo_site.json \
         share/wallclient/lang/lang_Chs.qm share/wallclient/html/gis/GISMap.htm \
         share/wallclient/User_Manual_Eng.pdf share/icons/hicolor/48x48/apps/wallclient.png \
         share/icons/hicolor/128x128/apps/wallclient.png share/man/man1/wallclient.1.gz \
         share/doc/wallclient/copyright share/doc/wallclient/changelog.gz \
         share/applications/io.github.wallclient.desktop share/metainfo/io.github.wallclient.metainfo.xml; do
  [ -s "$p/$f" ] || { say "missing $f"; fail=1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/io.github.wallclient.desktop" || { say "desktop entry refused"; fail=1; }
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$p/share/metainfo/io.github.wallclient.metainfo.xml" >/dev/null \
    || { say "metainfo refused"; appstreamcli validate --no-net "$p/share/metainfo/io.github.wallclient.metainfo.xml"; fail=1; }
fi
# The project's libraries are loaded from the prefix, none from the build.
libs=$(ldd "$exe") || { say "ldd failed"; exit 1; }
if echo "$libs" | grep -q "not found"; then say "libraries not found:"; echo "$libs" | grep "not found"; fail=1; fi
if echo "$libs" | grep -qF "$build"; then say "libraries from the build folder:"; echo "$libs" | grep -F "$build"; fail=1; fi
for f in "$p/$libdir"/*.so; do
  n=$(basename "$f")
  echo "$libs" | grep -qF "$n => $p/bin/../$libdir/$n" || { say "$n not loaded from the prefix"; fail=1; }
done
[ -e "$p/$libdir/libsvc.so" ] || { say "no libsvc.so in $libdir of the prefix"; fail=1; }

. "$(dirname "$0")/run_until_logged.sh"
run() {
  run_until_logged install_test "$d" "$1" env XDG_CONFIG_HOME="$c" DBUS_SESSION_BUS_ADDRESS= "$exe" --data-dir "$d"
}

# A fresh data folder: the service seeds it from the installed demo site.
run "Service started" || fail=1
[ -s "$d/config.ini" ] || { say "no config.ini in the data folder"; fail=1; }
# The same folder with an automatic login: the main window after it.
XDG_CONFIG_HOME="$c" DBUS_SESSION_BUS_ADDRESS= "$prep" --data-dir "$d" --site "$p/share/wallclient/site/demo_site.json" \
  || { say "automatic login not stored"; exit 1; }
run "Main window shown" || fail=1
grep -qs "Auto-login failed" "$d"/log/*.log && { say "the automatic login failed"; fail=1; }
if ls "$d"/log/dump_* >/dev/null 2>&1; then say "crash report written"; fail=1; fi
[ "$fail" -eq 0 ] && say "installed into a fresh prefix, started there and reached the main window"
exit "$fail"

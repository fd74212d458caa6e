#!/bin/sh
# Installs a build into a fresh prefix, checks the layout, the desktop files,
# the MIME type and the thumbnailer entry against the installed programs,
# then uninstalls and checks that nothing is left behind.
# Usage: install_roundtrip_test.sh <build folder> <source folder>
set -eu
build=$1
src=$2
work=$(mktemp -d)
prefix="$work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A real install's record in this build folder is kept aside meanwhile.
for f in install_manifest.txt install_made_dirs.txt; do
  [ -e "$build/$f" ] && mv "$build/$f" "$work/$f.kept"
done
restore() {
  for f in install_manifest.txt install_made_dirs.txt; do
    rm -f "$build/$f"
    [ -e "$work/$f.kept" ] && mv "$work/$f.kept" "$build/$f"
  done
  rm -rf "$work"
}
trap restore EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/slotcorvane bin/corvane bin/glimmosaver bin/glimmosaver-hack lib/glimmosaver/libmpegdll.so \
    share/glimmosaver/glimmosaver.002 share/glimmosaver/readme.txt share/glimmosaver/background/gradient.jpg \
    share/glimmosaver/sample/1-dawn.jpg share/glimmosaver/sample/circuit-four-lanes.png \
    share/slotcorvane/examples/four-lanes.CVC share/applications/slotcorvane.desktop \
    share/applications/glimmosaver-settings.desktop share/applications/screensavers/glimmosaver.desktop \
    share/icons/hicolor/scalable/apps/slotcorvane.svg share/icons/hicolor/scalable/apps/glimmosaver.svg \
    share/mime/packages/slotcorvane.xml share/thumbnailers/slotcorvane.thumbnailer \
    share/xscreensaver/config/glimmosaver.xml; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/glimmosaver-hack" ] || fail "hack not executable"

# Every picture the default show lists is in sample/.
tr -d '\r' < "$prefix/share/glimmosaver/glimmosaver.002" |
  sed -n '/^\[Pictures\]/,/^\[/p' | grep '=' | cut -d= -f1 | while read -r name; do
    [ -s "$prefix/share/glimmosaver/sample/$name" ] || fail "listed but missing: $name"
  done

if command -v desktop-file-validate >/dev/null; then
  for d in "$prefix"/share/applications/*.desktop; do desktop-file-validate "$d" || fail "$d"; done
fi

# The MIME database knows circuits by both spellings of the extension.
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 || true
grep -q 'x-slotcorvane-circuit:\*\.cvc' "$work/mime/globs2" || fail "no *.cvc glob"
grep -q 'cs:.*\*\.CVC' "$work/mime/globs2" || grep -q '\*\.CVC' "$work/mime/globs2" || fail "no *.CVC glob"

# The thumbnailer entry's command, run as a file manager would.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/slotcorvane.thumbnailer")
set -- $exec_line
cmd=""
for word in "$@"; do
  case "$word" in
    %i) word="$src/docs/circuits/chicanes.CVC" ;;
    %o) word="$work/thumb.png" ;;
    %s) word=128 ;;
  esac
  cmd="$cmd '$word'"
done
( PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen eval "$cmd" ) || fail "thumbnailer failed: $cmd"
head -c 8 "$work/thumb.png" | od -An -c | grep -q 'P   N   G' || fail "thumbnail is no PNG"

cmake -DBUILD="$build" -P "$src/cmake/Uninstall.cmake" >/dev/null
[ ! -e "$prefix" ] || { find "$prefix"; fail "left behind after uninstall"; }
echo "install round trip ok"

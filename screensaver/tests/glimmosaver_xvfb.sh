#!/bin/sh
# The screensaver program on a real X server (run under xvfb-run): the show
# runs and changes, a key ends it with status 0; the settings dialog opens
# and Esc leaves the settings file as it was.
# Usage: glimmosaver_xvfb.sh <glimmosaver> <folder of pictures> [folder for the screenshots]
set -u
prog=$1
pictures=$2
keep=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
export GLIMMOSAVER_SETTINGS="$work/show.002"
unset QT_QPA_PLATFORM
printf '[Set]\r\nScrName=Xvfb Show\r\nImageInterval=1\r\nEffectSpeed2=2\r\nRandomImage=0\r\nPlayMusic=0\r\n[Caption]\r\nPosition=3\r\n[Pictures]\r\n%s/=1\r\n' \
  "$pictures" > "$GLIMMOSAVER_SETTINGS"
cp "$GLIMMOSAVER_SETTINGS" "$work/before.002"

fail() {
  echo "FAIL: $*"
  cat "$work"/*.log 2>/dev/null
  exit 1
}
mean() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }
# Waits up to 15 s for the process to end; prints its status.
finish() {
  i=0
  while kill -0 "$1" 2>/dev/null && [ $i -lt 150 ]; do sleep 0.1; i=$((i + 1)); done
  kill -0 "$1" 2>/dev/null && { kill "$1"; fail "$2 did not end"; }
  wait "$1"
}

# Right after another server on the same number ended, the display may take
# a moment to accept clients.
i=0
until xdotool getmouselocation > /dev/null 2>&1; do
  sleep 0.2
  i=$((i + 1))
  [ $i -lt 50 ] || fail "no X server"
done

"$prog" /s > "$work/show.log" 2>&1 &
pid=$!
# Waits (a loaded machine may be slow) for the first picture, then for the
# show to move on from it.
i=0
while :; do
  sleep 0.5
  import -window root "$work/show1.png" || fail "no screenshot"
  m1=$(mean "$work/show1.png")
  awk "BEGIN { exit !($m1 > 0.05) }" && break
  i=$((i + 1))
  kill -0 $pid 2>/dev/null || fail "the show ended before showing anything"
  [ $i -lt 40 ] || fail "the show stays dark"
done
sleep 1
i=0
while :; do
  sleep 0.7
  import -window root "$work/show2.png" || fail "no screenshot"
  m2=$(mean "$work/show2.png")
  differ=$(compare -metric AE "$work/show1.png" "$work/show2.png" null: 2>&1 | cut -d' ' -f1)
  [ "$differ" -gt 10000 ] && awk "BEGIN { exit !($m2 > 0.05) }" && break
  i=$((i + 1))
  [ $i -lt 20 ] || fail "the show does not change"
done
echo "show: brightness $m1 then $m2, $differ pixels changed"
kill -0 $pid 2>/dev/null || fail "the show ended by itself"
win=$(xdotool search --onlyvisible --pid $pid | head -n 1)
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the show's window has a taskbar entry"
xdotool key a
finish $pid "the show"
status=$?
[ $status -eq 0 ] || { cat "$work/show.log"; fail "the show ended with status $status"; }

"$prog" /c > "$work/dialog.log" 2>&1 &
pid=$!
i=0
until xdotool search --onlyvisible --name "Image Saver Setting" > /dev/null; do
  sleep 0.2
  i=$((i + 1))
  kill -0 $pid 2>/dev/null || fail "the settings dialog ended before showing"
  [ $i -lt 75 ] || fail "no settings dialog"
done
sleep 0.5
import -window root "$work/dialog.png" || fail "no screenshot"
# No window manager gives it the focus here.
xdotool search --onlyvisible --name "Image Saver Setting" windowfocus > /dev/null 2>&1
xdotool key Escape
finish $pid "the settings dialog"
status=$?
[ $status -eq 0 ] || fail "the settings dialog ended with status $status"
cmp -s "$GLIMMOSAVER_SETTINGS" "$work/before.002" || fail "Esc changed the settings file"

if [ -n "$keep" ]; then cp "$work/show1.png" "$work/show2.png" "$work/dialog.png" "$keep/"; fi
echo "ok"

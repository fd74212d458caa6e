#!/bin/sh
# glimmo-frame from the outside: one frame drawn byte-exactly, and exit code
# 2 with a message for every kind of bad input.
set -u
tool="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 4 x 1 pictures: old black, new white.
printf 'P6\n4 1\n255\n\0\0\0\0\0\0\0\0\0\0\0\0' > "$dir/old.ppm"
printf 'P6\n# a comment\n4 1\n255\n\377\377\377\377\377\377\377\377\377\377\377\377' > "$dir/new.ppm"
printf 'P6\n2 2\n255\n\0\0\0\0\0\0\0\0\0\0\0\0' > "$dir/square.ppm"
printf 'P3\n4 1\n255\n0 0 0 0 0 0 0 0 0 0 0 0\n' > "$dir/ascii.ppm"

# Effect 5 ("Reveal from left") at p = 50 uncovers the left two pixels.
printf 'P6\n4 1\n255\n\377\377\377\377\377\377\0\0\0\0\0\0' > "$dir/half.ppm"
if "$tool" --effect 5 --progress 50 "$dir/old.ppm" "$dir/new.ppm" "$dir/out.ppm"; then
  cmp -s "$dir/out.ppm" "$dir/half.ppm" || fail "effect 5 at 50 is not the left half of the new picture"
else
  fail "effect 5 at 50 failed"
fi
# Effect 0 shows the new picture at once, whatever the progress.
printf 'P6\n4 1\n255\n\377\377\377\377\377\377\377\377\377\377\377\377' > "$dir/white.ppm"
"$tool" --effect 0 --progress 4 --seed 7 "$dir/old.ppm" "$dir/new.ppm" "$dir/out0.ppm" &&
  cmp -s "$dir/out0.ppm" "$dir/white.ppm" || fail "effect 0 is not the new picture"

expect_bad() {
  what="$1"
  shift
  "$tool" "$@" > /dev/null 2> "$dir/err"
  code=$?
  [ "$code" -eq 2 ] || fail "$what: exit code $code, not 2"
  [ -s "$dir/err" ] || fail "$what: no message"
}
expect_bad "sizes differ" --effect 3 --progress 40 "$dir/old.ppm" "$dir/square.ppm" "$dir/x.ppm"
expect_bad "not P6" --effect 3 --progress 40 "$dir/ascii.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "effect 151" --effect 151 --progress 40 "$dir/old.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "effect -1" --effect -1 --progress 40 "$dir/old.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "progress 101" --effect 3 --progress 101 "$dir/old.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "step 0" --effect 3 --progress 40 --step 0 "$dir/old.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "missing file" --effect 3 --progress 40 "$dir/none.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "no effect given" --progress 40 "$dir/old.ppm" "$dir/new.ppm" "$dir/x.ppm"
expect_bad "two files" --effect 3 --progress 40 "$dir/old.ppm" "$dir/new.ppm"
[ -e "$dir/x.ppm" ] && fail "a refused call wrote its output"

if [ "$failures" -eq 0 ]; then
  echo "glimmo-frame: all checks passed"
  exit 0
fi
exit 1

#!/bin/sh
# Contact sheets of transition frames: for each family a few effects at
# p = 20, 40, 60, 80, drawn by glimmo-frame from two made-up photo-like
# pictures (a sunset landscape and a flower close-up; no real photos here).
# usage: effect_sheets.sh GLIMMO_FRAME OUT_DIR
# Writes OUT_DIR/<family>.jpg and OUT_DIR/overview.jpg.
set -eu
tool=$(realpath "$1")
out=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cd "$work"
convert -size 480x320 gradient:'#1d3570-#f3a95e' -fill '#ffe6a0' -draw 'circle 350,160 350,132' -blur 0x0.8 sky.png
convert -size 480x320 -seed 3 plasma:'#2c5a1a-#8aa640' -blur 0x1.5 hills.png
convert -size 480x320 xc:black -fill white \
  -draw "path 'M 0,215 C 110,165 210,250 320,200 S 450,185 480,205 L 480,320 L 0,320 Z'" mask.png
convert sky.png hills.png mask.png -composite -fill '#10240c' \
  -draw "path 'M 60,240 L 70,200 L 80,240 Z'" -draw "path 'M 400,230 L 412,185 L 424,230 Z'" old.png
convert -size 480x320 -seed 11 plasma:fractal -blur 0x6 -modulate 100,170 \
  -fill '#d02040' -draw 'circle 150,150 150,95' -fill '#f0c020' -draw 'circle 150,150 150,135' \
  -fill '#c02070' -draw 'circle 330,210 330,170' -fill '#f8e060' -draw 'circle 330,210 330,198' \
  -blur 0x1 new.png
convert old.png -depth 8 ppm:old.ppm
convert new.png -depth 8 ppm:new.ppm

# sheet FILE EFFECT...: one row per effect, one column per progress.
sheet() {
  name=$1
  shift
  frames=""
  for n in "$@"; do
    for p in 20 40 60 80; do
      "$tool" --effect "$n" --progress "$p" --seed 1 old.ppm new.ppm "f_${n}_$p.ppm"
      convert "f_${n}_$p.ppm" -resize 216x144 -set label "$n  p=$p" "f_${n}_$p.png"
      frames="$frames f_${n}_$p.png"
    done
  done
  # shellcheck disable=SC2086
  montage $frames -tile 4x -quality 85 -geometry +3+3 -font DejaVu-Sans -pointsize 12 -background '#e8e8e8' "$out/$name"
}

sheet curves.jpg 58 69 80 83 84 85
sheet bars.jpg 60 62 64 75 90 99
sheet shred.jpg 65 67 76 100 108 109
sheet speckle.jpg 123 124 125 126 127
sheet triangles.jpg 110 113 114 115 116 117
sheet fade-pivot.jpg 118 119 120 121 122
sheet pushes.jpg 128 129 130 132 134 135
sheet blinds.jpg 136 137 138 141 142 145 148
sheet sweeps.jpg 143 144 149 150
sheet overview.jpg 84 90 108 116 119 130 142 150

#!/usr/bin/env bash
# Redraws quillomat.ico from the two drawings beside it: icon_small.svg for 16 to 48 pixels,
# where only the tile and its Q read, and icon.svg, with number and name, for 256 pixels.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils). The .ico is kept in the tree so
# the build needs neither.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48; do
  rsvg-convert -w $size -h $size icon_small.svg -o "$work/$size.png"
done
rsvg-convert -w 256 -h 256 icon.svg -o "$work/256.png"
icotool -c -o quillomat.ico "$work"/16.png "$work"/24.png "$work"/32.png "$work"/48.png -r "$work"/256.png

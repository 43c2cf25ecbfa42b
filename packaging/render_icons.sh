#!/bin/sh
# Renders every program's committed PNG icons from its SVG drawing, so that building and packaging need
# no SVG renderer. Run it after editing an icon.svg (needs rsvg-convert, Debian package librsvg2-bin).
#   icon-48, -128, -256: the desktop's menu entries; icon-192, -512: the web edition's installed lesson;
#   icon-maskable-512: the same for a launcher that cuts its own shape (a circle, a squircle) out of the
#   icon: the drawing's background fills the whole square and the drawing keeps to the middle 70 %,
#   inside the circle every launcher's shape contains.
set -eu
cd "$(dirname "$0")/../programs"
for svg in */desktop/icon.svg; do
  folder=${svg%/icon.svg}
  for size in 48 128 256 192 512; do
    rsvg-convert --width "$size" --height "$size" --output "$folder/icon-$size.png" "$svg"
  done
  # The drawing's first rectangle is its background; its elements are every line but the svg element's.
  background=$(sed -n 's/.*<rect [^>]*fill="\(#[0-9a-fA-F]*\)".*/\1/p' "$svg" | head -n 1)
  [ -n "$background" ] || { echo "$svg: no background rectangle with a fill" >&2; exit 1; }
  {
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
    echo "  <rect width=\"256\" height=\"256\" fill=\"$background\"/>"
    echo '  <g transform="translate(38.4 38.4) scale(0.7)">'
    sed '1d;$d' "$svg"
    echo '  </g>'
    echo '</svg>'
  } | rsvg-convert --width 512 --height 512 --output "$folder/icon-maskable-512.png"
done

#!/bin/sh
# Renders the committed PNG icons from their SVG drawings, so that building and packaging need no
# SVG renderer. Run it after editing an SVG (needs rsvg-convert, Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for svg in *.svg; do
  name=${svg%.svg}
  for size in 48 128 256; do
    mkdir -p "$size"
    rsvg-convert --width "$size" --height "$size" --output "$size/$name.png" "$svg"
  done
done

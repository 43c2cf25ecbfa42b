#!/bin/sh
# Renders every program's committed PNG icons from its SVG drawing, so that building and packaging need
# no SVG renderer. Run it after editing an icon.svg (needs rsvg-convert, Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")/../programs"
for svg in */desktop/icon.svg; do
  folder=${svg%/icon.svg}
  for size in 48 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$folder/icon-$size.png" "$svg"
  done
done

#!/usr/bin/env bash
# Renders the scalable icon into the PNG sizes of the hicolor theme. Run by
# hand after changing the SVG and commit the PNGs: building never renders.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
icon=io.github.quillform.Quillform
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "scalable/apps/$icon.svg" --output "${size}x${size}/apps/$icon.png"
done

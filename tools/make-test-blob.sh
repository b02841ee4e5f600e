#!/bin/sh
# Draws the engine playground's placeholder sheet content/art/test/blob.png: four 64x64 frames
# of a pulsing green circle in one row, with its sidecar. Needs ImageMagick's convert.
set -eu
cd "$(dirname "$0")/.."
out=content/art/test
mkdir -p "$out"
frames=""
for r in 18 22 26 22; do
    frame=$(mktemp --suffix=.png)
    convert -size 64x64 xc:none -fill '#4cc96a' -stroke '#1d6b34' -strokewidth 3 \
        -draw "circle 32,32 32,$((32 - r))" "$frame"
    frames="$frames $frame"
done
# shellcheck disable=SC2086
convert $frames +append -strip -depth 8 "PNG32:$out/blob.png"
rm -f $frames
cat > "$out/blob.json" <<'JSON'
{ "frameWidth": 64, "frameHeight": 64, "frames": 4, "columns": 4, "pivot": [32, 32], "pixelsPerUnit": 64 }
JSON

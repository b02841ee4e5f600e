#!/bin/sh
# In a real window under Xvfb the playground is drawn and the last frame saved as a PNG.
set -u
game="$1"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing (tools/install-deps.sh installs it)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# SDL's X11 and GL drivers keep a few allocations until exit; they are not ours to free.
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --scene Test --frames 60 --screenshot "$out/shot.png" --data-dir "$out/data" \
    >"$out/log" 2>&1
status=$?
[ $status -eq 0 ] || { echo "windowed run exited $status"; cat "$out/log"; exit 1; }
[ -s "$out/shot.png" ] || { echo "no screenshot"; cat "$out/log"; exit 1; }
head -c 8 "$out/shot.png" | od -An -tx1 | tr -d ' \n' | grep -q "89504e470d0a1a0a" || { echo "not a PNG"; exit 1; }
# A picture of the scene, not of nothing: a flat image compresses to almost nothing.
size=$(wc -c <"$out/shot.png")
[ "$size" -gt 50000 ] || { echo "the screenshot is suspiciously small ($size bytes)"; exit 1; }
echo ok

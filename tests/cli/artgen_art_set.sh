#!/bin/sh
# The committed art is exactly what the art tool draws: render it afresh and compare.
set -u
game="$1"
artgen="$(dirname "$game")/artgen"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$artgen" --out "$out/art" >"$out/log" 2>&1 || { echo "artgen failed"; tail -20 "$out/log"; exit 1; }
# content/art/test holds the engine's own test sheets, not the tool's.
changed=$(diff -rq "$out/art" "$root/content/art" | grep -v "Only in $root/content/art: test")
[ -z "$changed" ] || { echo "the committed art differs from a fresh render:"; echo "$changed" | head; exit 1; }
cmp -s "$out/icon.png" "$root/content/icon.png" || { echo "content/icon.png differs from a fresh render"; exit 1; }
size=$(du -sk "$root/content/art" | cut -f1)
[ "$size" -lt 25000 ] || { echo "the art set has grown to ${size} KB"; exit 1; }
echo ok

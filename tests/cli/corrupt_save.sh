#!/bin/sh
# A save file that cannot be read does not stop the game: the log names it, its bytes are kept
# aside, and the game writes a fresh record beside them.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/data"
printf 'this is not a save file at all' >"$out/data/data.bin"
"$game" --headless --scene "LVL 1-2" --frames 30 --data-dir "$out/data" >"$out/log" 2>&1
status=$?
[ $status -eq 0 ] || { echo "the game exited $status"; cat "$out/log"; exit 1; }
grep -q "data.bin" "$out/log" || { echo "the log does not name the save file"; cat "$out/log"; exit 1; }
[ "$(cat "$out/data/data.bin.corrupt-1")" = "this is not a save file at all" ] ||
    { echo "the original bytes were not kept aside"; ls -la "$out/data"; exit 1; }
echo ok

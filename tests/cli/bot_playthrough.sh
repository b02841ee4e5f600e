#!/bin/sh
# The built-in player plays the first level from its story to the exit on its own: the run
# ends by itself with status 0 on the level complete screen, and the bot's log says how.
# Started in the menu it gives up at once, with status 1 and the reason.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --scene "LVL 1-1" --bot --data-dir "$out/data" --trace >"$out/log" 2>&1
status=$?
show() { grep -v "healthToDeath\|Push" "$out/log" | tail -40; }
[ $status -eq 0 ] || { echo "the bot run exited $status"; show; exit 1; }
grep -qx "scene Menu_finishLVL" "$out/log" || { echo "the level complete screen never loaded"; show; exit 1; }
grep -q "^bot: finished LVL 1-1" "$out/log" || { echo "the bot did not report the level finished"; show; exit 1; }
[ -s "$out/data/data.bin" ] || { echo "no save file was written"; exit 1; }

# Started where there is nothing to play, the bot says so at once and the run fails.
"$game" --headless --bot --data-dir "$out/menu" >"$out/log" 2>&1
status=$?
[ $status -eq 1 ] || { echo "a bot run from the menu exited $status, not 1"; show; exit 1; }
grep -q "^bot: giving up: no hero to play in scene Menu" "$out/log" || { echo "the bot did not say why it stopped"; show; exit 1; }
echo ok

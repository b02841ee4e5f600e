#!/bin/sh
# A new save played by the built-in player from "LVL 1-1" through every level in build order to
# "BOSS 6": each boss fight is won on the save the levels before it left, and the final boss's
# death leads to the closing story. A level the bot cannot finish fails the check with the
# bot's last words.
set -u
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
levels=$(sed -n 's/^ *"\(LVL [0-9]-[0-9]\|BOSS [0-9]\)",*$/\1/p' "$root/content/scenes/order.json")
[ -n "$levels" ] || { echo "no levels in the build order"; exit 1; }
echo "$levels" | while read -r level; do
    "$game" --headless --scene "$level" --bot --data-dir "$out/data" --trace >"$out/log" 2>&1
    status=$?
    show() { grep "^bot: \|^scene \|^end frame" "$out/log" | tail -15; }
    [ $status -eq 0 ] || { echo "$level: the bot run exited $status"; show; exit 1; }
    grep -q "^bot: finished $level" "$out/log" || { echo "$level: the bot did not finish it"; show; exit 1; }
    case "$level" in
        "BOSS 6")
            grep -qx "scene LastStory" "$out/log" || { echo "BOSS 6: the closing story never loaded"; show; exit 1; }
            grep -qx "scene Menu_finishLVL" "$out/log" && { echo "BOSS 6 ended on the level complete screen"; exit 1; } ;;
        BOSS*)
            grep -q "^StartBattle" "$out/log" || { echo "$level: no battle was fought"; show; exit 1; }
            grep -qx "scene Menu_finishLVL" "$out/log" || { echo "$level: the level complete screen never loaded"; show; exit 1; } ;;
    esac
    echo "$level: $(grep "^bot: finished" "$out/log")"
done || exit 1
echo ok

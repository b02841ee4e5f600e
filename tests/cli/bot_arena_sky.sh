#!/bin/sh
# The built-in player clears the developer arena "Arena Sky" on its own: it closes in on the
# archer and the monk through their shots, strikes the imp at the bottom of its swoop and jumps
# at the harpy, and the run ends on the level complete screen.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --scene "Arena Sky" --bot --data-dir "$out/data" --trace >"$out/log" 2>&1
status=$?
show() { grep "^bot:\|^scene" "$out/log" | tail -40; }
[ $status -eq 0 ] || { echo "the bot run exited $status"; show; exit 1; }
grep -qx "scene Menu_finishLVL" "$out/log" || { echo "the level complete screen never loaded"; show; exit 1; }
grep -q "^bot: finished Arena Sky (kills 4.0" "$out/log" || { echo "the bot did not clear the arena"; show; exit 1; }
for kind in archer monk imp harpy; do
    grep -q "^bot: fighting the enemy at x=.* with the $kind tactic" "$out/log" ||
        { echo "the bot never fought with the $kind tactic"; show; exit 1; }
done
grep -q "^bot: \(jumping\|blinking\) through a shot" "$out/log" || { echo "the bot never got out of a shot's way"; show; exit 1; }
grep -q "^bot: striking the imp at the bottom of its swoop" "$out/log" || { echo "the bot never struck a swooping imp"; show; exit 1; }
grep -q "^bot: jumping at the harpy" "$out/log" || { echo "the bot never jumped at the harpy"; show; exit 1; }
echo ok

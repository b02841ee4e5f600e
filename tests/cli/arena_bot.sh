#!/bin/sh
# The built-in player goes through the developer arena from its first room to its exit: it
# meets the runner as it comes, waits out the shieldman's charge and strikes its back, times
# its pass of the walking trap, closes in on the shaman, breaks the crystals and the crypt that
# raises the dead, and the run ends on the level complete screen with status 0.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$game" --headless --scene Arena --bot --data-dir "$out/data" --trace >"$out/log" 2>&1
status=$?
show() { grep "^bot\|^scene" "$out/log" | tail -40; }
[ $status -eq 0 ] || { echo "the arena bot run exited $status"; show; exit 1; }
grep -qx "scene Menu_finishLVL" "$out/log" || { echo "the level complete screen never loaded"; show; exit 1; }
grep -q "^bot: finished Arena" "$out/log" || { echo "the bot did not report the arena finished"; show; exit 1; }
for line in "meeting the runner as it comes" "waiting for the shieldman's charge" \
            "striking the shieldman's back" "timing its pass of the walking trap" \
            "closing in on the shaman" "breaking a crystal" "breaking the crypt"; do
    grep -q "^bot: $line" "$out/log" || { echo "the bot never said: $line"; show; exit 1; }
done
grep -q "^bot: the hero died" "$out/log" && { echo "the hero died in the arena"; show; exit 1; }
echo ok

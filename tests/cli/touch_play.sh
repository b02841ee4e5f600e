#!/bin/sh
# In a real window under Xvfb, touches on the HUD's buttons (not keys) run and jump the hero on
# the playground: one finger holds run, another taps jump. The hero reaches the playground's
# trigger zone, which logs who entered it; without the touches nobody gets there.
set -u
game="$1"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing (tools/install-deps.sh installs it)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Button centres on the 1280x720 screen; the opening fade takes the first 40 frames.
cat >"$out/touches" <<'SCRIPT'
50 touch-down 1 321 595
80 touch-down 2 939 595
83 touch-up 2 939 595
SCRIPT
play() {  # play NAME ARGS...
    name=$1
    shift
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" \
        "$game" --scene Test --frames 120 --data-dir "$out/data-$name" --screenshot "$out/$name.png" "$@" \
        >"$out/$name.log" 2>&1 || { echo "$name exited $?"; cat "$out/$name.log"; exit 1; }
}
play touched --input "$out/touches"
play still
grep -q "zone: Hurtbox entered" "$out/touched.log" || { echo "the touched hero did not run"; cat "$out/touched.log"; exit 1; }
if grep -q "zone: Hurtbox entered" "$out/still.log"; then
    echo "the hero got to the zone without being touched"
    exit 1
fi
[ -s "$out/touched.png" ] || { echo "no screenshot"; exit 1; }
echo ok

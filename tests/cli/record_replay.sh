#!/bin/sh
# A recorded session replays to the same end state; different input ends elsewhere.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cat >"$out/script" <<'SCRIPT'
# tap the language button twice and once more, press a few keys
20 tap LanguageButton
45 touch-down 3 1100 620
47 touch-up 3 1100 620
60 press Space
61 release Space
90 tap LanguageButton
SCRIPT

run() {  # run NAME ARGS...: the end-of-run hash line
    name=$1
    shift
    "$game" --headless --scene Test --frames 150 --trace --seed 7 --data-dir "$out/data-$name" "$@" \
        >"$out/$name.log" 2>&1 || { echo "$name exited $?"; cat "$out/$name.log"; exit 1; }
    grep "^end frame" "$out/$name.log"
}

first=$(run first --input "$out/script" --record "$out/recording")
[ -s "$out/recording" ] || { echo "nothing was recorded"; exit 1; }
replay=$(run replay --input "$out/recording")
plain=$(run plain)
[ -n "$first" ] || { echo "no end line"; exit 1; }
[ "$first" = "$replay" ] || { echo "replay differs: '$first' vs '$replay'"; cat "$out/recording"; exit 1; }
[ "$first" != "$plain" ] || { echo "the input changed nothing: the hash cannot tell runs apart"; exit 1; }
echo ok

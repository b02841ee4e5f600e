#!/bin/sh
# The playground runs headless, logs its scene load and ends cleanly; a bad flag is refused.
set -u
game="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$game" --headless --scene Test --frames 120 --trace --data-dir "$out/data" >"$out/log" 2>&1
status=$?
[ $status -eq 0 ] || { echo "headless run exited $status"; cat "$out/log"; exit 1; }
grep -qx "scene Test" "$out/log" || { echo "no 'scene Test' line"; cat "$out/log"; exit 1; }

"$game" --headless --no-such-flag >"$out/bad" 2>&1
status=$?
[ $status -eq 2 ] || { echo "a bad flag exited $status, not 2"; exit 1; }
grep -q "Usage:" "$out/bad" || { echo "no usage message for a bad flag"; cat "$out/bad"; exit 1; }

"$game" --headless --scene "No Such Scene" --frames 1 >"$out/noscene" 2>&1
status=$?
[ $status -eq 2 ] || { echo "an unknown scene exited $status, not 2"; exit 1; }
grep -q "No Such Scene" "$out/noscene" || { echo "the unknown scene is not named"; exit 1; }

printf '5 jump-around Space\n' >"$out/bad.input"
"$game" --headless --scene Test --frames 10 --input "$out/bad.input" >"$out/badinput" 2>&1
status=$?
[ $status -eq 2 ] || { echo "a malformed input file exited $status, not 2"; exit 1; }
grep -q "bad.input" "$out/badinput" || { echo "the malformed input file is not named"; cat "$out/badinput"; exit 1; }
mkdir "$out/content"
printf '{ "name": "Soul/blink", "organization": "soulblink" }\n' >"$out/content/app.json"
"$game" --headless --content "$out/content" --frames 1 >"$out/badapp" 2>&1
status=$?
[ $status -eq 1 ] || { echo "a bad app.json exited $status, not 1"; exit 1; }
grep -q "app.json: name" "$out/badapp" || { echo "the bad app.json is not named"; cat "$out/badapp"; exit 1; }
echo ok

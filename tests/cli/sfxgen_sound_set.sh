#!/bin/sh
# The game's sound set: the committed files pass sfxgen's check, they are exactly what sfxgen
# renders today, the set stays small, and the check names the clip when an effect is missing,
# broken, silent or a copy of another, or when a music loop is unreadable.
# $1 is the soulblink binary; sfxgen is built beside it.
set -eu
sfxgen="$(dirname "$1")/sfxgen"
audio="$(cd "$(dirname "$0")/../../content/audio" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$sfxgen" --check "$audio" >"$work/check.log" 2>&1 || {
    cat "$work/check.log"
    fail "the committed sound set fails the check"
}

bytes=$(cat "$audio"/sfx/* "$audio"/music/* | wc -c)
[ "$bytes" -lt 15000000 ] || fail "the sound set takes $bytes bytes, more than 15 MB"

# Rendering is deterministic, so a stale committed file shows up as a difference.
"$sfxgen" --out "$work/fresh" >"$work/out.log" 2>&1 || {
    cat "$work/out.log"
    fail "sfxgen --out failed"
}
for f in $(cd "$work/fresh" && find sfx music -type f | sort); do
    cmp -s "$audio/$f" "$work/fresh/$f" ||
        fail "content/audio/$f is not what sfxgen renders: run sfxgen --out content/audio"
done
for f in $(cd "$audio" && find sfx music -type f | sort); do
    [ -f "$work/fresh/$f" ] || fail "content/audio/$f is not made by sfxgen"
done

# A copy of the fresh set to break; the effect cases leave the music out, which only makes the
# check fail for one more reason and saves decoding it each time.
broken_copy() {
    rm -rf "$work/bad"
    mkdir "$work/bad"
    cp -R "$work/fresh/sfx" "$work/bad/sfx"
    if [ "${1:-}" = with-music ]; then
        cp -R "$work/fresh/music" "$work/bad/music"
    fi
}
expect_fault() {
    if "$sfxgen" --check "$work/bad" >"$work/bad.log" 2>&1; then
        fail "$1: the check passed"
    fi
    grep -qF "$2" "$work/bad.log" || {
        cat "$work/bad.log"
        fail "$1: no message \"$2\""
    }
}

broken_copy
rm "$work/bad/sfx/coin.wav"
expect_fault "missing effect" "sfx/coin.wav (clip_coin): missing"

broken_copy
head -c 30 "$audio/sfx/hit.wav" >"$work/bad/sfx/hit.wav"
expect_fault "truncated effect" "sfx/hit.wav (clip_hit): unreadable"

# Same header, every sample zero: far below the other pickups.
broken_copy
size=$(wc -c <"$audio/sfx/soul.wav")
{
    head -c 44 "$audio/sfx/soul.wav"
    head -c $((size - 44)) /dev/zero
} >"$work/bad/sfx/soul.wav"
expect_fault "silent effect" "sfx/soul.wav (clip_soul): RMS -120.0 dBFS is"

broken_copy
cp "$audio/sfx/swing1.wav" "$work/bad/sfx/swing2.wav"
expect_fault "duplicated effect" "(clip_swing1): sounds the same as sfx/swing2.wav (clip_swing2)"

broken_copy with-music
head -c 5000 /dev/zero >"$work/bad/music/world3.ogg"
expect_fault "broken music" "music/world3.ogg (music world3): unreadable"

echo "sound set ok"

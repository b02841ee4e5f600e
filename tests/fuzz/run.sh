#!/bin/sh
# Short, bounded fuzzing of the save file reader with clang's libFuzzer.
# New inputs the fuzzer finds go to build/fuzz/corpus, never into the repository; the committed
# seeds in tests/fuzz/corpus are only read. A crash leaves its input in build/fuzz/ and fails.
#   FUZZ_SECONDS=60 sh tests/fuzz/run.sh     fuzz longer
# The committed seeds come from make_seeds.cpp: build/fuzz/make_seeds tests/fuzz/corpus
set -eu
cd "$(dirname "$0")/../.."

CXX_FUZZ=""
for candidate in clang++ clang++-14; do
    if command -v "$candidate" >/dev/null 2>&1; then
        CXX_FUZZ="$candidate"
        break
    fi
done
if [ -z "$CXX_FUZZ" ]; then
    echo "fuzz: skipped, clang++ is not installed (tools/install-deps.sh installs it)"
    exit 0
fi

OUT=build/fuzz
mkdir -p "$OUT/corpus" "$OUT/seeds"
SOURCES="src/game/data/SaveCodec.cpp src/game/data/NrbfReader.cpp src/game/data/NrbfTypes.cpp \
src/game/data/ByteReader.cpp"
FLAGS="-std=c++20 -O1 -g -Wall -Wextra -Werror -Isrc"

# shellcheck disable=SC2086
"$CXX_FUZZ" $FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    tests/fuzz/save_reader_fuzz.cpp $SOURCES -o "$OUT/save_reader_fuzz"
# Fresh seeds from today's encoder, beside the committed ones.
# shellcheck disable=SC2086
"$CXX_FUZZ" $FLAGS tests/fuzz/make_seeds.cpp $SOURCES -o "$OUT/make_seeds"
"$OUT/make_seeds" "$OUT/seeds"

"$OUT/save_reader_fuzz" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=4096 -timeout=10 \
    -rss_limit_mb=512 -print_final_stats=1 -dict=tests/fuzz/save.dict \
    -artifact_prefix="$OUT/" "$OUT/corpus" "$OUT/seeds" tests/fuzz/corpus
echo "fuzz: save reader ran ${FUZZ_SECONDS:-20}s without a fault"

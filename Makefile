# Two commands do all the set-up on a fresh Debian 12 machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds with sanitizers and runs every test
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test build build-test deps validate levels campaign-saves levelgen bench fuzz format clean

deps:
	@sh tools/install-deps.sh

build: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSB_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target soulblink

play: build
	./build/release/soulblink $(ARGS)

build-test: deps
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSB_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 600
	./build/test/soulblink --validate
	@$(MAKE) --no-print-directory fuzz

validate: build
	./build/release/soulblink --validate

# Level maps and scene files from the layouts in content/levels/layouts (docs/levels.md).
levelgen: deps
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSB_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/test -j $(JOBS) --target levelgen
	./build/test/levelgen

# The level report: the bot plays the campaign from a new save and prints a table of every
# level (docs/levels.md keeps a copy); its chatter goes to build/levels.log.
levels: build
	./build/release/soulblink --level-report --log build/levels.log

# The saves the campaign tests start each world from, made by the same run.
campaign-saves: build
	./build/release/soulblink --level-report --campaign-saves tests/fixtures/saves --log build/levels.log

# Benchmarks that write files do it beside the checkout (a disk, where /tmp may be tmpfs);
# SOULBLINK_BENCH_DIR=... puts them elsewhere. Each names the storage in its label.
SOULBLINK_BENCH_DIR ?= $(CURDIR)/build/bench/files
bench: deps
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/bench -j $(JOBS) --target soulblink_bench
	@mkdir -p "$(SOULBLINK_BENCH_DIR)"
	SOULBLINK_BENCH_DIR="$(SOULBLINK_BENCH_DIR)" ./build/bench/soulblink_bench

# Short, bounded fuzzing of the save reader (clang's libFuzzer); the corpus lives in tests/fuzz/corpus.
fuzz:
	@if [ -f tests/fuzz/run.sh ]; then sh tests/fuzz/run.sh; fi

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build

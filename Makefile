# Everyday commands. `make play` and `make test` work on a fresh Debian machine:
# they install the missing packages first (see scripts/deps.txt).

JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
ASAN_DIR := build/asan
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
# make fuzz FUZZ_RUNS=10000000 runs each target for that many inputs instead,
# FUZZ_PARALLEL targets at a time (each logs to build/fuzz/fuzz-logs/).
FUZZ_RUNS ?=
FUZZ_PARALLEL ?= 1
SEEDS ?= 200
DAYS ?= 4
# make test runs each fuzz target this long on its corpus, so the fuzz build cannot rot.
FUZZ_SMOKE_SECONDS ?= 5
KILLS ?= 1000
# make install: where the game goes (DESTDIR, when set, is put in front of it).
PREFIX ?= /usr/local

.PHONY: deps play test bench soak test-asan fuzz fuzz-build fuzz-smoke build release clean kill-test install deb deb-test

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset debug
	$(MAKE) fuzz-smoke

# Kills a child game process KILLS times while it saves, checking after each
# kill that nothing saved was lost (`make test` runs a few dozen).
kill-test: build
	OSSEL_KILLS=$(KILLS) $(DEBUG_DIR)/tests/runtime/test_runtime --gtest_filter='KillHarness.*'

play: release
	@scripts/play.sh $(RELEASE_DIR)

# The release build under PREFIX: the game, its content under share/ossel, the
# menu entry, the icons and the AppStream metadata.
install: release
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# A Debian package of the release build (installed under /usr), in build/deb/.
deb: release
	@scripts/make-deb.sh $(RELEASE_DIR) build/deb

# Builds the Debian package, unpacks it into a temporary root and plays the
# unpacked game headless (tests/install/install_test.sh).
deb-test: release
	tests/install/install_test.sh $(RELEASE_DIR) deb

bench: release
	@scripts/run-benchmarks.sh $(RELEASE_DIR)

# Lived play: SEEDS seeded sessions of DAYS game days each, checked after every
# step; a failing seed's shortest script lands in build/soak/. JOBS sessions play
# at once (at most 4); SOAK_FLAGS=--blur also switches windows.
soak: release
	@mkdir -p build/soak
	python3 tools/soak/soak.py --game $(RELEASE_DIR)/src/app/game/ossel --seeds $(SEEDS) --days $(DAYS) \
		--jobs $(JOBS) --keep build/soak $(SOAK_FLAGS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_PARALLEL=$(FUZZ_PARALLEL) scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Only the fuzz targets and the two layers they fuzz: a few minutes, not a whole clang build.
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzzers -j $(JOBS)

fuzz-smoke: fuzz-build
	@scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SMOKE_SECONDS)

clean:
	rm -rf build

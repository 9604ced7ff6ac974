# Thin over CMake: every target first installs what is missing, then builds with a preset.
# A target's "## " comment is its line in `make help`, which plain `make` prints.
PRESET ?= default
BUILD   = build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: help bootstrap configure build run test bench fuzz fuzz-coverage crash-test screenshots store-screenshots package \
        clean
.DEFAULT_GOAL := help

help: ## list the targets and the variables they read (what plain `make` does)
	@echo "usage: make TARGET [PRESET=default|ci|debug|asan] [JOBS=N] [VARIABLE=VALUE ...]"
	@sed -n 's/^\([a-z-]*\):.*## \(.*\)/  \1|\2/p' $(MAKEFILE_LIST) | awk -F'|' '{printf "%-20s%s\n", $$1, $$2}'
	@echo "variables: PRESET (default), JOBS ($(JOBS)), ARGS (for run), BENCH_ARGS, FUZZ_SECONDS (60), CRASH_ARGS"

bootstrap: ## install the missing Debian packages of scripts/packages.txt
	@scripts/bootstrap

configure: bootstrap ## configure build/PRESET with the CMake preset
	@cmake --preset $(PRESET) >/dev/null

build: configure ## build the game, dustmarch-sim and the tests
	cmake --build $(BUILD) -j $(JOBS)

run: configure ## build the game alone and start it; ARGS="--test --scale 0.5" passes options to it
	cmake --build $(BUILD) -j $(JOBS) --target dustmarch
	$(BUILD)/src/app/dustmarch $(ARGS)

test: build ## build and run every test through CTest
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

bench: PRESET := default
bench: build ## run the Google Benchmarks; BENCH_ARGS=--benchmark_filter=add passes options
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 $(BENCH_ARGS) || exit 1; done

# Every fuzz target runs for FUZZ_SECONDS over a work corpus seeded from fuzz/corpus/<name>; the committed seeds are
# only read; fuzz/<name>.dict, when present, gives the fuzzer the tokens of the format (fuzz/run_targets.py).
FUZZ_SECONDS ?= 60
FUZZ_BUILD   := build/fuzz
fuzz: bootstrap ## run each libFuzzer target for FUZZ_SECONDS; findings go to build/fuzz/artifacts
	@cmake --preset fuzz >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@python3 fuzz/run_targets.py --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS)

screenshots: configure ## render the screen with fixture states into build/screenshots/
	cmake --build $(BUILD) -j $(JOBS) --target dustmarch-screenshots
	$(BUILD)/src/app/dustmarch-screenshots build/screenshots

# The software centre's screenshots (packaging/screenshots/, named in the metainfo): three fixture states on a
# 1080 x 1920 phone at pixel ratio 3, its layout at 360 x 640 points. Run again when the screen changes.
STORE_SHOTS := 03-mid-game-ventures:ventures 06-cores:cores 24-statistics:statistics
store-screenshots: configure ## render the software centre's screenshots into packaging/screenshots/
	cmake --build $(BUILD) -j $(JOBS) --target dustmarch-screenshots
	QT_SCALE_FACTOR=3 $(BUILD)/src/app/dustmarch-screenshots --scale 0.33333 $(BUILD)/store-screenshots >/dev/null
	@$(foreach shot,$(STORE_SHOTS),cp $(BUILD)/store-screenshots/$(word 1,$(subst :, ,$(shot))).png \
	  packaging/screenshots/$(word 2,$(subst :, ,$(shot))).png &&) true

# A Debian package of the game and dustmarch-sim, installed under /usr, built with Debian's flags in a folder of its
# own (the package preset) and checked by lintian.
package: PRESET := package
package: build ## build the Debian package build/package/dustmarch-dealer_*.deb and run lintian on it
	cd $(BUILD) && cpack -G DEB
	lintian --pedantic --fail-on error,warning $(BUILD)/dustmarch-dealer_*.deb

# Line coverage of what `make fuzz` found: every target replays its work corpus (and its seeds) once through a build
# instrumented for source coverage, and llvm-cov reports the lines of the code that target is meant to reach.
FUZZ_COVERAGE_BUILD := build/fuzz-coverage
FUZZ_COVERS_save_decode   := src/core/save_codec.cpp src/core/save_json.cpp
FUZZ_COVERS_content_load  := $(wildcard src/services/config_db*.cpp src/services/content_*.cpp)
FUZZ_COVERS_driver_script := $(wildcard src/tools/sim_session.cpp src/tools/script_line.cpp src/tools/command_table.cpp \
                               src/tools/commands_*.cpp src/tools/answer_json.cpp src/services/game_sim_*.cpp)
FUZZ_COVERS_play_record   := $(wildcard src/services/game_sim_*.cpp src/core/save_codec.cpp src/core/save_json.cpp)
fuzz-coverage: bootstrap ## replay the fuzz corpora through a coverage build and print llvm-cov's line report
	@cmake --preset fuzz-coverage >/dev/null
	cmake --build $(FUZZ_COVERAGE_BUILD) -j $(JOBS)
	@$(foreach name,save_decode content_load driver_script play_record, \
	  echo "== $(name)"; profile=$(FUZZ_COVERAGE_BUILD)/$(name); mkdir -p $(FUZZ_BUILD)/corpus-work/$(name); \
	  LLVM_PROFILE_FILE=$$profile.profraw $(FUZZ_COVERAGE_BUILD)/fuzz/$(name)_fuzz -runs=0 \
	    $(FUZZ_BUILD)/corpus-work/$(name) fuzz/corpus/$(name) >/dev/null 2>&1 || exit 1; \
	  llvm-profdata merge -sparse $$profile.profraw -o $$profile.profdata && \
	  llvm-cov report $(FUZZ_COVERAGE_BUILD)/fuzz/$(name)_fuzz -instr-profile=$$profile.profdata $(FUZZ_COVERS_$(name)) \
	    || exit 1;)

# Kills the headless game at random moments while it plays and saves, then checks that every boot finds the last
# completed save (tests/crash/kill_test.py). Separate from `make test`; CRASH_ARGS passes --kills, --seed and the like.
crash-test: configure ## kill the headless game 300 times while it saves and check every boot after
	cmake --build $(BUILD) -j $(JOBS) --target dustmarch-sim
	python3 tests/crash/kill_test.py --sim $(BUILD)/src/tools/dustmarch-sim --content $(CURDIR) $(CRASH_ARGS)

clean: ## remove build/: every preset's build, the screenshots and the fuzz corpora and findings
	rm -rf build

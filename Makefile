# Thin over CMake: every target first installs what is missing, then builds with a preset.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: bootstrap configure build run test bench fuzz fuzz-coverage crash-test screenshots package

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake --preset $(PRESET) -DDD_WERROR=$(WERROR) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/dustmarch $(ARGS)

test: build
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

bench: PRESET := default
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 $(BENCH_ARGS) || exit 1; done

# Every fuzz target runs for FUZZ_SECONDS over a work corpus seeded from fuzz/corpus/<name>; the committed seeds are
# only read; fuzz/<name>.dict, when present, gives the fuzzer the tokens of the format. Findings go to build/fuzz/artifacts.
FUZZ_SECONDS ?= 60
FUZZ_BUILD   := build/fuzz
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@mkdir -p $(FUZZ_BUILD)/artifacts
	@for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  name=$$(basename $$f _fuzz); work=$(FUZZ_BUILD)/corpus-work/$$name; \
	  mkdir -p $$work; if [ -d fuzz/corpus/$$name ]; then cp fuzz/corpus/$$name/* $$work/; fi; \
	  dict=; if [ -f fuzz/$$name.dict ]; then dict=-dict=fuzz/$$name.dict; fi; \
	  echo "== $$name: $(FUZZ_SECONDS) s"; \
	  $$f $$dict -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$name- $$work \
	    || exit 1; \
	done

screenshots: build
	$(BUILD)/src/app/dustmarch-screenshots build/screenshots

# A Debian package of the game and dustmarch-sim, installed under /usr (build/<preset>/dustmarch-dealer_*.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# Line coverage of what `make fuzz` found: every target replays its work corpus (and its seeds) once through a build
# instrumented for source coverage, and llvm-cov reports the lines of the code that target is meant to reach.
FUZZ_COVERAGE_BUILD := build/fuzz-coverage
FUZZ_COVERS_save_decode   := src/core/save_codec.cpp src/core/save_json.cpp
FUZZ_COVERS_content_load  := $(wildcard src/services/config_db*.cpp src/services/content_*.cpp)
FUZZ_COVERS_driver_script := $(wildcard src/tools/sim_session.cpp src/tools/script_line.cpp src/tools/command_table.cpp \
                               src/tools/commands_*.cpp src/tools/answer_json.cpp src/services/game_sim_*.cpp)
fuzz-coverage: bootstrap
	@cmake --preset fuzz-coverage >/dev/null
	cmake --build $(FUZZ_COVERAGE_BUILD) -j $(JOBS)
	@$(foreach name,save_decode content_load driver_script, \
	  echo "== $(name)"; profile=$(FUZZ_COVERAGE_BUILD)/$(name); mkdir -p $(FUZZ_BUILD)/corpus-work/$(name); \
	  LLVM_PROFILE_FILE=$$profile.profraw $(FUZZ_COVERAGE_BUILD)/fuzz/$(name)_fuzz -runs=0 \
	    $(FUZZ_BUILD)/corpus-work/$(name) fuzz/corpus/$(name) >/dev/null 2>&1 || exit 1; \
	  llvm-profdata merge -sparse $$profile.profraw -o $$profile.profdata && \
	  llvm-cov report $(FUZZ_COVERAGE_BUILD)/fuzz/$(name)_fuzz -instr-profile=$$profile.profdata $(FUZZ_COVERS_$(name)) \
	    || exit 1;)

# Kills the headless game at random moments while it plays and saves, then checks that every boot finds the last
# completed save (tests/crash/kill_test.py). Separate from `make test`; CRASH_ARGS passes --kills, --seed and the like.
crash-test: build
	python3 tests/crash/kill_test.py --sim $(BUILD)/src/tools/dustmarch-sim --content $(CURDIR) $(CRASH_ARGS)

# Thin over CMake: every target first installs what is missing, then builds with a preset.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: bootstrap configure build run test bench fuzz

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake --preset $(PRESET) -DDD_WERROR=$(WERROR) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/dustmarch ]; then $(BUILD)/src/app/dustmarch $(ARGS); \
	else echo "The game window is not built yet: only the game's library and tools exist."; fi

test: build
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

bench: PRESET := default
bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 $(BENCH_ARGS) || exit 1; done

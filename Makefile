# Two commands do everything on a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
PRESET ?= default
BUILD_DIR = $(if $(filter default,$(PRESET)),build,build-$(PRESET))
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD_DIR)/src/app/freekick --assets $(BUILD_DIR)/assets $(ARGS)

test: build
	@scripts/run-tests.sh $(BUILD_DIR)

bench: build
	@scripts/run-bench.sh $(BUILD_DIR)

clean:
	rm -rf build build-*

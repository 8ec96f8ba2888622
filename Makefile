# Two commands do everything on a fresh Debian machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
#   make balance  measures every level with the level bot and writes docs/levels.md's report
PRESET ?= default
BUILD_DIR = $(if $(filter default,$(PRESET)),build,build-$(PRESET))
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test bench balance clean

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

# Measures every level with the level bot and rewrites the report in docs/levels.md, its curve and the
# expert's replays; CASUAL and EXPERT set the attempts per level and gear, BOT_JOBS the processes.
CASUAL ?= 50
EXPERT ?= 3
BOT_JOBS ?= $(shell nproc)
balance: build
	@command -v gnuplot >/dev/null || scripts/install-deps.sh balance
	@JOBS=$(BOT_JOBS) scripts/balance.sh $(BUILD_DIR) $(CASUAL) $(EXPERT)

clean:
	rm -rf build build-*

# The front door: `make run` starts SlotCorvane, `make test` runs every test.
# Both install what is missing and build first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run run-saver test bench fuzz clean

all: build

setup:
	@scripts/setup

$(BUILD)/build.ninja:
	@scripts/setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/build.ninja

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program itself, so a half-built test elsewhere cannot stop it.
run: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target slotcorvane
	$(BUILD)/bin/slotcorvane

run-saver: build
	$(BUILD)/bin/glimmosaver /s

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/*_bench; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf $(BUILD)

# The front door: `make run` starts SlotCorvane, `make test` runs every test.
# Both install what is missing and build first.
#
# make test runs, in order: every test of the plain build but the long runs
# (make test-long); the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan);
# the thread tests built with ThreadSanitizer (build-tsan); and, when clang
# is present, a short run of every fuzzer (build-fuzz). Any finding fails it.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20
CMAKE_COMMON = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ASAN_OPTIONS = abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS = suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
# Qt, GLib and GStreamer are not built with ThreadSanitizer: their own
# locking is invisible to it, so what they do is left out (not suppressed,
# which would also hide races of our code in every thread Qt starts).
export TSAN_OPTIONS = halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$(CURDIR)/scripts/tsan.supp

.PHONY: all setup configure build run run-saver test test-plain test-long test-asan test-tsan test-fuzz fuzz bench soak clean \
  install uninstall package

all: build

setup:
	@scripts/setup

$(BUILD)/build.ninja:
	@scripts/setup
	cmake -S . -B $(BUILD) $(CMAKE_COMMON)

configure: $(BUILD)/build.ninja

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program itself, so a half-built test elsewhere cannot stop it.
run: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target slotcorvane
	$(BUILD)/bin/slotcorvane

run-saver: build
	$(BUILD)/bin/glimmosaver /s

test: test-plain test-asan test-tsan test-fuzz

# The long runs (10,000 closing cases against the reference, thousands of
# random command sequences) are left to `make test-long`.
test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE long

test-long: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L long

test-asan: setup
	cmake -S . -B build-asan $(CMAKE_COMMON) -DWITH_BENCH=OFF \
	  -DSANITIZE=address,undefined,float-cast-overflow
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -LE long

test-tsan: setup
	cmake -S . -B build-tsan $(CMAKE_COMMON) -DWITH_BENCH=OFF -DSANITIZE=thread
	cmake --build build-tsan -j $(JOBS) --target thread_tests
	cd build-tsan && ctest --output-on-failure -j $(JOBS) -L threads

# A short run of every fuzzer from its kept inputs (fuzz/corpus/<name>/),
# with a fixed seed so the test command is repeatable; `make fuzz` draws a
# new seed each time.
# New inputs stay in build-fuzz/corpus; a crash leaves its input in
# build-fuzz/crashes: keep it in fuzz/corpus/<name>/ once fixed.
test-fuzz: setup
	@if command -v clang++ >/dev/null; then \
	  $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_FLAGS=-seed=1; \
	else echo "clang not found: fuzzers skipped"; fi

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_COMMON) -DWITH_FUZZ=ON -DWITH_TESTS=OFF -DWITH_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@mkdir -p build-fuzz/crashes
	@set -e; for f in build-fuzz/bin/fuzz_*; do \
	  name=$$(basename $$f); mkdir -p build-fuzz/corpus/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 $(FUZZ_FLAGS) \
	    -artifact_prefix=build-fuzz/crashes/$$name- \
	    build-fuzz/corpus/$$name $$( [ -d fuzz/corpus/$$name ] && echo fuzz/corpus/$$name ) \
	    2>build-fuzz/$$name.log || { tail -40 build-fuzz/$$name.log; exit 1; }; \
	  grep -E 'stat::number_of_executed_units' build-fuzz/$$name.log || true; \
	done

# The screensaver's full-screen show for SOAK_TRANSITIONS transitions (not part of test).
SOAK_TRANSITIONS ?= 2000
soak: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target glimmo_soak
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/glimmo_soak $(SOAK_TRANSITIONS)

# make install PREFIX=/usr/local (or DESTDIR=... for a staged copy);
# make uninstall takes away what the installs from $(BUILD) put there.
# Only what gets installed is built, so a half-built test cannot stop it.
PREFIX ?= /usr/local
INSTALLED = slotcorvane corvane glimmosaver mpegdll install-data
install: setup configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake --build $(BUILD) --target uninstall

# The .deb, built in its own folder for the /usr prefix it installs to.
package: setup
	cmake -S . -B build-package $(CMAKE_COMMON) -DCMAKE_INSTALL_PREFIX=/usr -DWITH_TESTS=OFF -DWITH_BENCH=OFF
	cmake --build build-package -j $(JOBS) --target $(INSTALLED)
	cd build-package && cpack -G DEB
	@ls build-package/*.deb

bench: build
	@for b in $(BUILD)/bin/*_bench; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz build-package

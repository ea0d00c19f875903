# The two commands a newcomer types: `make run` and `make test`.
BUILD ?= build
JOBS ?= 2
# CI builds with warnings as errors: make test WERROR=ON
WERROR ?= OFF
SAMPLE_ARGS ?= 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A

.PHONY: deps build run test sanitize clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

# Opens the editor on the bundled sample labels as a host would start it.
# Without a display it runs offscreen and writes a screenshot instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/zelmor $(SAMPLE_ARGS); \
	else \
	  QT_QPA_PLATFORM=offscreen $(BUILD)/zelmor --screenshot $(BUILD)/zelmor-screenshot.png $(SAMPLE_ARGS) && \
	  echo "No display: the window was rendered offscreen to $(BUILD)/zelmor-screenshot.png"; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZELMOR_SANITIZE=ON -DZELMOR_WERROR=$(WERROR) >/dev/null
	@cmake --build build-sanitize -j$(JOBS)
	@cd build-sanitize && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-bench

# Start-up, action latency, label parsing and memory against their floors:
# prints the table and writes bench/RESULTS.md. Never part of `make test`.
.PHONY: bench
bench: deps
	@JOBS=$(JOBS) bench/run.sh

# Each libFuzzer target for FUZZ_SECONDS (clang, in build-fuzz); prints the
# executions and findings of every target. FUZZ_TARGETS picks some of them.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
.PHONY: fuzz
fuzz:
	@scripts/install-deps clang libclang-rt-14-dev
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) fuzz/run.sh $(FUZZ_TARGETS)

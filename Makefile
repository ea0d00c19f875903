# The two commands a newcomer types: `make run` and `make test`.
BUILD ?= build
JOBS ?= 2
# CI builds with warnings as errors: make test WERROR=ON
WERROR ?= OFF
SAMPLE_ARGS ?= 0A1B2C3D0580 PN12345 CONTROLLER-UNIT-A

.PHONY: deps configure build run test sanitize clean test-windows dist

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR) >/dev/null

# everything: the program, zelmor-drive, zelmor-describe and every test program
build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# Opens the editor on the bundled sample labels as a host would start it.
# Without a display it runs offscreen and writes a screenshot instead.
# Builds only the program (and copies the labels beside it): the test
# programs are built by `make test`.
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target zelmor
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

# A portable archive of the program folder (zelmor, Labels/, README, licences)
# in $(BUILD), named zelmor-VERSION-Linux-x86_64.tar.gz.
dist: build
	@cd $(BUILD) && cpack -G TGZ >/dev/null && ls -1 $(CURDIR)/$(BUILD)/zelmor-*.tar.gz

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-bench build-windows

# The floors below the window, zelmor-drive and zelmor-describe built for
# 64-bit Windows with MinGW-w64, and the unit tables and every scenario run
# under Wine, in a Wine prefix inside build-windows (its first start takes a
# while). No Qt: the window is not built for Windows here.
WINBUILD ?= build-windows
WINE_ENV = WINEPREFIX=$(CURDIR)/$(WINBUILD)/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
test-windows:
	@scripts/install-deps --windows
	@cmake -S . -B $(WINBUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DZELMOR_WITH_QT=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(WINBUILD) -j$(JOBS)
	@[ -d $(WINBUILD)/wineprefix/drive_c ] || $(WINE_ENV) wineboot -i >/dev/null 2>&1
	@# one Wine server and its services for the whole run, before ctest lists the tests
	@$(WINE_ENV) wineserver -p </dev/null >/dev/null 2>&1; \
	  $(WINE_ENV) wine cmd /c exit </dev/null >/dev/null 2>&1; \
	  cd $(WINBUILD) && ctest --output-on-failure -j$(JOBS); rc=$$?; $(WINE_ENV) wineserver -k 2>/dev/null; exit $$rc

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

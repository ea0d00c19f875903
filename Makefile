# The two commands a newcomer types: `make run` and `make test`.
BUILD ?= build
# parallel jobs: the machine's cores unless JOBS says otherwise (make test JOBS=3)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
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

# A portable archive of the program folder (zelmor, Labels/, README, docs/, licences)
# in $(BUILD), named zelmor-VERSION-Linux-x86_64.tar.gz.
dist: build
	@cd $(BUILD) && cpack -G TGZ >/dev/null && ls -1 $(CURDIR)/$(BUILD)/zelmor-*.tar.gz

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-bench build-windows build-windows-floors

# The whole program built for 64-bit Windows with MinGW-w64 against a Qt and
# an SQLite built from Debian's sources (scripts/build-qt-windows and
# scripts/build-sqlite-windows: once, into ~/.cache/zelmor, with QT_JOBS
# jobs), and every test run under Wine, in a Wine prefix inside
# build-windows (its first start takes a while); the window's end-to-end
# test in an X server (Xvfb).
WINBUILD ?= build-windows
QT_JOBS ?= $(shell nproc)
WINE_ENV = WINEPREFIX=$(CURDIR)/$(WINBUILD)/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
.PHONY: build-windows dist-windows test-windows-floors wine-ctest
build-windows:
	@scripts/install-deps --windows
	@qt=$$(JOBS=$(QT_JOBS) scripts/build-qt-windows) && sqlite=$$(scripts/build-sqlite-windows) && \
	  xlsx=$$(scripts/build-xlsxwriter-windows) && \
	  cmake -S . -B $(WINBUILD) -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	    -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DQT_HOST_PATH=/usr \
	    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DZELMOR_SQLITE_WINDOWS=$$sqlite \
	    -DZELMOR_XLSXWRITER_WINDOWS=$$xlsx \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR) >/dev/null
	@cmake --build $(WINBUILD) -j$(JOBS)

test-windows: build-windows
	@$(MAKE) --no-print-directory wine-ctest

# ctest in $(WINBUILD) with its Wine prefix and one Wine server for the run.
# A test that fails is run once more: Wine on a loaded machine now and then
# fails to start a process or to make a window.
wine-ctest:
	@[ -d $(WINBUILD)/wineprefix/drive_c ] || $(WINE_ENV) wineboot -i >/dev/null 2>&1
	@# one Wine server and its services for the whole run, before ctest lists the tests
	@$(WINE_ENV) wineserver -p </dev/null >/dev/null 2>&1; \
	  $(WINE_ENV) wine cmd /c exit </dev/null >/dev/null 2>&1; \
	  cd $(WINBUILD) && ctest --output-on-failure --repeat until-pass:2 -j$(JOBS); rc=$$?; $(WINE_ENV) wineserver -k 2>/dev/null; exit $$rc

# Without the Qt build (CI on a machine whose cache holds none: Qt takes half
# an hour on 2 cores): core/, form/, describe/, cli/, the store with SQLite,
# zelmor-drive and zelmor-describe for Windows, and their unit tables and
# every scenario under Wine.
WINFLOORS ?= build-windows-floors
test-windows-floors:
	@scripts/install-deps --windows
	@sqlite=$$(scripts/build-sqlite-windows) && xlsx=$$(scripts/build-xlsxwriter-windows) && \
	  cmake -S . -B $(WINFLOORS) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake -DZELMOR_WITH_QT=OFF \
	    -DZELMOR_SQLITE_WINDOWS=$$sqlite -DZELMOR_XLSXWRITER_WINDOWS=$$xlsx -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=$(WERROR) >/dev/null
	@cmake --build $(WINFLOORS) -j$(JOBS)
	@$(MAKE) --no-print-directory wine-ctest WINBUILD=$(WINFLOORS)

# The portable folder for Windows as a zip in $(WINBUILD)
# (zelmor-VERSION-Windows-x86_64.zip: the program, its print module, Qt's and
# the runtime's DLLs, fonts, Labels/, README, docs/ and licences), then unpacked
# into a fresh folder and run under Wine with nothing from the build tree.
dist-windows: build-windows
	@rm -f $(WINBUILD)/zelmor-*.zip
	@cd $(WINBUILD) && cpack -G ZIP >/dev/null
	@[ -d $(WINBUILD)/wineprefix/drive_c ] || $(WINE_ENV) wineboot -i >/dev/null 2>&1
	@bash tests/windows/dist_check.sh $(WINBUILD)/wine-run-bare $(WINBUILD)/zelmor-*-Windows-x86_64.zip

# Start-up, action latency, label parsing and memory against their floors,
# the window's rows offscreen and on an Xvfb of their own: prints the table,
# writes bench/RESULTS.md and fails when a row misses. Never part of `make test`.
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

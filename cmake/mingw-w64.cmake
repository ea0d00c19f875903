# Cross build for 64-bit Windows with Debian's MinGW-w64, run under Wine
# (make test-windows builds it against the Qt and SQLite of
# scripts/build-qt-windows and scripts/build-sqlite-windows).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-gcc.cmake)

# ctest and gtest_discover_tests start every test program through Wine, in a
# Wine prefix of the build's own (make test-windows makes it first: the first
# start of a prefix is slow), by way of wine-run, which cmake/windows.cmake
# writes with the search path for the DLLs the programs load.
find_program(ZELMOR_WINE NAMES wine REQUIRED)
set(ZELMOR_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "Wine prefix for the tests")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

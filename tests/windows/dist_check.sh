#!/usr/bin/env bash
# The Windows zip as a user gets it: unpacked into a fresh folder, every
# file the program needs in it, stripped, and the window run from there
# under Wine without a search path into the build tree, with a real return.
# Usage: dist_check.sh WINE ZIP
set -u
wine=${1:?usage: dist_check.sh WINE ZIP}
zip=${2:?usage: dist_check.sh WINE ZIP}
zip=$(realpath "$zip")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip") || { echo "dist_check: cannot unpack $zip"; exit 1; }
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
failures=0
for f in zelmor.exe zelmor-print.dll sqlite3.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    platforms/qwindows.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll fonts/DejaVuSans.ttf \
    Labels README.md docs/user-guide.md NOTICE-Qt.txt licenses/DejaVu-fonts.txt licenses/sqlite3-copyright.txt licenses/Qt; do
    [ -e "$folder/$f" ] || { echo "dist_check: $f is missing from the zip"; failures=$((failures + 1)); }
done
for f in "$folder"/*.exe "$folder"/*.dll; do
    if x86_64-w64-mingw32-objdump -h "$f" | grep -q '\.debug_'; then
        echo "dist_check: $(basename "$f") is not stripped"
        failures=$((failures + 1))
    fi
done
# the version Explorer shows, in the program and in its print module
version=$(sed -n 's/^project(zelmor VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
for f in zelmor.exe zelmor-print.dll; do
    x86_64-w64-mingw32-strings -el "$folder/$f" | grep -A1 -x FileVersion | grep -qx "$version" \
        || { echo "dist_check: $f has no version resource of $version"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
bash "$(dirname "$0")/end_to_end.sh" "$wine" "$folder/zelmor.exe" || exit 1
echo "dist_check: $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB, $(du -sk "$folder" | cut -f1) KiB unpacked) runs from a fresh folder"

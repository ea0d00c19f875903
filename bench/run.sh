#!/usr/bin/env bash
# `make bench`: builds the benchmarks (Release, in build-bench), runs them,
# prints the results table and writes it to bench/RESULTS.md with the
# machine, the date, the load average and bench/NOTES.md. Benchmarks only:
# nothing here is a test. Exits 1 when a row misses its target (a benchmark
# program that fails is such a row), 0 otherwise.
#
# A new benchmark: a program in bench/CMakeLists.txt (added to
# ZELMOR_BENCH_TARGETS) that writes rows (bench/results.h) to the file given
# to it, and one `step` line below.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
jobs=${JOBS:-2}
runs=${STARTUP_RUNS:-21}
results=${BENCH_RESULTS:-$root/bench/RESULTS.md}

if command -v dpkg-query >/dev/null && ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "bench: Google Benchmark is missing: apt-get install libbenchmark-dev" >&2
  exit 1
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELMOR_BENCH=ON >/dev/null || exit 1
cmake --build "$build" -j"$jobs" --target bench_programs || exit 1

out=$build/bench/out
rm -rf "$out"
mkdir -p "$out"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# step NAME COMMAND...: runs one benchmark program, its output in NAME.log;
# its rows go to $out/NAME.tsv (the program is given that path). A program
# that fails adds a missed row of its own.
step() {
  local name=$1
  shift
  echo "bench: $name ..."
  if ! "$@" >"$out/$name.log" 2>&1; then
    echo "bench: $name failed; its output is in $out/$name.log" >&2
    tail -n 20 "$out/$name.log" >&2
    printf 'row\tRun\t%s\tfailed (exit status; see %s)\t\t\t\t-\tMISSED\n' "$name" "${out#"$root"/}/$name.log" \
      >>"$out/$name-failed.tsv"
  fi
}

if [ -x "$build/zelmor" ] && [ -x "$build/bench/bench_bare_window" ]; then
  step startup "$build/bench/bench_startup" --program "$build/zelmor" --floor "$build/bench/bench_bare_window" \
    --runs "$runs" --rows "$out/startup.tsv" $(command -v valgrind >/dev/null && echo --instructions)
fi
step core "$build/bench/bench_core" --rows="$out/core.tsv"

# the reader and its floor once each under callgrind: instruction counts do not
# move with the load on the machine
count() {
  valgrind --tool=callgrind --toggle-collect='zelmor_profile_*' --callgrind-out-file="$out/parse-$1.callgrind" \
    "$build/bench/bench_core" --profile="$1" >"$out/parse-$1.log" 2>&1 &&
    awk '/^summary:/ { print $2; exit }' "$out/parse-$1.callgrind"
}
if command -v valgrind >/dev/null; then
  echo "bench: parsing instructions ..."
  reader=$(count reader)
  floor=$(count floor)
  if [ -n "$reader" ] && [ -n "$floor" ]; then
    awk -v r="$reader" -v f="$floor" 'BEGIN {
      printf "row\tLabel parsing\t1MB instructions (callgrind, repeatable)\t%.1f M\t%.1f M\t%.2fx\t<= 2x floor\t%s\n",
        r / 1e6, f / 1e6, r / f, (r / f <= 2 ? "met" : "MISSED")
    }' >"$out/parse-count.tsv"
  fi
fi
if [ -x "$build/bench/bench_widgets" ]; then
  step widgets "$build/bench/bench_widgets" --rows="$out/widgets.tsv" --where=offscreen
  # the same rows on a real X server: an Xvfb of our own on a free display
  if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$out/xvfb.display" 2>"$out/xvfb.log" &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT
    for _ in $(seq 100); do
      [ -s "$out/xvfb.display" ] && break
      sleep 0.1
    done
    if [ -s "$out/xvfb.display" ]; then
      step widgets-xvfb env QT_QPA_PLATFORM=xcb DISPLAY=":$(head -n 1 "$out/xvfb.display")" \
        "$build/bench/bench_widgets" --rows="$out/widgets-xvfb.tsv" --where=Xvfb
    else
      printf 'row\tAction, real widgets, Xvfb\tevery action\tfailed: Xvfb did not start (see %s)\t\t\t<= 1 ms\tMISSED\n' \
        "${out#"$root"/}/xvfb.log" >"$out/widgets-xvfb.tsv"
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    trap - EXIT
  else
    printf 'row\tAction, real widgets, Xvfb\tevery action\tskipped: Xvfb is not installed (apt-get install xvfb)\t\t\t<= 1 ms\t-\n' \
      >"$out/widgets-xvfb.tsv"
  fi
fi
if [ -x "$build/bench/bench_history" ]; then
  step history "$build/bench/bench_history" --rows="$out/history.tsv" --program="$build/zelmor"
fi

# the Windows program's start-up under Wine, when make build-windows has built it
if [ -f "$root/build-windows/zelmor.exe" ] && [ -f "$root/build-windows/windows_bare_window.exe" ]; then
  step windows-startup "$root/bench/windows_startup.sh" "$root/build-windows" "$out/windows-startup.tsv"
fi

cat "$out"/*.tsv 2>/dev/null >"$out/all.tsv"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
missed=$(awk -F'\t' '$1 == "row" && $8 ~ /^MISSED/ { n++ } END { print n + 0 }' "$out/all.tsv")

# a markdown table, columns padded so that it reads in a terminal too
table() {
  awk -F'\t' '
    BEGIN { split("Run|Start-up|Action, headless model|Action, real widgets, offscreen|Action, real widgets, Xvfb|Views, offscreen|Views, Xvfb|Label parsing|Sheet|History|Scaling", order, "|"); for (s in order) rank[order[s]] = s }
    $1 == "row" {
      n++
      for (i = 2; i <= 8; i++) { cell[n, i] = $i; if (length($i) > w[i]) w[i] = length($i) }
      r = ($2 in rank) ? rank[$2] : 19
      byRank[r] = byRank[r] " " n
    }
    END {
      split("Section|Measure|Result|Floor|Ratio|Target|Verdict", head, "|")
      for (i = 2; i <= 8; i++) if (length(head[i - 1]) > w[i]) w[i] = length(head[i - 1])
      line = "|"; rule = "|"
      for (i = 2; i <= 8; i++) {
        line = line sprintf(" %-" w[i] "s |", head[i - 1])
        bar = sprintf("%" w[i] "s", ""); gsub(/ /, "-", bar)
        rule = rule " " bar " |"
      }
      print line; print rule
      for (k = 1; k <= 19; k++) {
        m = split(byRank[k], rows, " ")
        for (j = 1; j <= m; j++) {
          line = "|"
          for (i = 2; i <= 8; i++) line = line sprintf(" %-" w[i] "s |", cell[rows[j], i])
          print line
        }
      }
    }' "$out/all.tsv"
}

points() {
  awk -F'\t' '
    $1 == "point" {
      if (!($2 in seen)) { seen[$2] = 1; order[++k] = $2 }
      text[$2] = text[$2] (text[$2] == "" ? "" : ", ") $3 ": " sprintf("%.2f", $4 / 1000)
    }
    END { for (i = 1; i <= k; i++) print "- `" order[i] "` (n: us): " text[order[i]] }' "$out/all.tsv"
}

notes() { awk -F'\t' '$1 == "note" { print "- " $2 }' "$out/all.tsv"; }

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memory=$(awk '/^MemTotal/ { printf "%.1f GB", $2 / 1048576 }' /proc/meminfo)
qt=$("$build/bench/bench_bare_window" --qt-version 2>/dev/null || echo "not built")
benchmark=$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || echo unknown)

{
  echo "# Benchmark results"
  echo
  echo "Written by \`make bench\` (bench/run.sh); the notes at the end come from bench/NOTES.md."
  echo
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: ${cpu:-unknown CPU}, $(nproc) cores, $memory, $(uname -sr)"
  echo "- Load average (1, 5, 15 min): $load_before at the start of the run, $load_after at its end"
  echo "- Toolchain: $(g++ --version | head -n 1), Qt $qt, Google Benchmark $benchmark, CMake Release build"
  echo "- Method: medians over repetitions (Google Benchmark, $([ -n "${ZELMOR_BENCH_QUICK:-}" ] && echo 'quick mode: 3' || echo 11) repetitions; the measure and its floor interleaved);"
  echo "  start-up: editor and floor as fresh processes in turn (A/B/A/B), $runs runs each after 2 warm-up runs, offscreen;"
  echo "  the window rows offscreen and on an Xvfb of their own, each run from a window started anew."
  echo
  echo "## Results"
  echo
  table
  echo
  echo "## Scaling points"
  echo
  points
  if [ -n "$(notes)" ]; then
    echo
    echo "## Run notes"
    echo
    notes
  fi
  if [ -f "$root/bench/NOTES.md" ]; then
    echo
    cat "$root/bench/NOTES.md"
  fi
} >"$results"

echo
table
echo
echo "bench: written to ${results#"$root"/} (load average $load_before at the start, $load_after at the end)"
if [ "$missed" -gt 0 ]; then
  echo "bench: $missed row(s) missed their target" >&2
  exit 1
fi
exit 0

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (default 60),
# then prints the executions and findings of every target.
#   fuzz/run.sh [TARGET ...]      targets: long_coding_reader short_coding_reader settings editor label_lookup
# Environment: FUZZ_SECONDS, FUZZ_BUILD (default build-fuzz), JOBS (default 2).
# The seeds in fuzz/corpus/ and the inputs of past findings in fuzz/regressions/
# are read, never written: what libFuzzer adds goes to $FUZZ_BUILD/corpus/TARGET,
# findings to $FUZZ_BUILD/findings/TARGET.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-$top/build-fuzz}
jobs=${JOBS:-2}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(long_coding_reader short_coding_reader settings editor label_lookup)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found; install the Debian packages clang and libclang-rt-14-dev (or the version at hand)" >&2
  exit 2
fi

# two runs side by side must not configure or build one directory at once
mkdir -p "$build"
flock "$build/.build-lock" cmake -S "$top" -B "$build" -DZELMOR_FUZZ=ON -DZELMOR_WITH_QT=OFF -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 2
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
flock "$build/.build-lock" cmake --build "$build" -j"$jobs" "${build_targets[@]}" >/dev/null || {
  echo "fuzz: the build failed; run: cmake --build $build --target fuzz_targets" >&2
  exit 2
}

dict_of() {
  case $1 in
    long_coding_reader) echo "$here/label.dict" ;;
    short_coding_reader) echo "$here/short_list.dict" ;;
    settings) echo "$here/settings.dict" ;;
    editor) echo "$here/editor.dict" ;;
    label_lookup) echo "$here/lookup.dict" ;;
  esac
}

status=0
summary=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$corpus" "$findings"
  log=$build/fuzz-$t.log
  before=$(ls "$findings" | wc -l)
  echo "fuzz: $t for ${seconds}s (log $log)"
  seeds=("$here/corpus/$t")
  [ -d "$here/regressions/$t" ] && seeds+=("$here/regressions/$t")
  "$build/fuzz/fuzz_$t" "$corpus" "${seeds[@]}" -dict="$(dict_of "$t")" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1
  rc=$?
  execs=$(grep -a 'stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
  found=$(( $(ls "$findings" | wc -l) - before ))
  [ "$rc" -ne 0 ] && [ "$found" -eq 0 ] && found=1
  summary+=("$(printf '%-20s %12s executions  %d findings' "$t" "${execs:-?}" "$found")")
  if [ "$found" -ne 0 ]; then
    status=1
    grep -a -m1 -E 'invariant failed|ERROR: |runtime error' "$log" | sed 's/^/    /'
    ls -t "$findings" | head -3 | sed "s|^|    $findings/|"
  fi
  # the whole run's executions, for the log kept across runs
  echo "$(date -u +%FT%TZ) $t ${seconds}s ${execs:-?} executions, $found findings" >>"$build/fuzz-history.txt"
done

# the short-coding undo property with seeds of its own, beside the fixed ones of make test
if [ ${#targets[@]} -eq 5 ] || printf '%s\n' "${targets[@]}" | grep -qx editor; then
  if flock "$build/.build-lock" cmake --build "$build" -j"$jobs" --target zelmor_unit_form >/dev/null; then
    for run in 1 2 3; do
      seed=$(( (RANDOM << 15) | RANDOM ))
      if ZELMOR_PROPERTY_SEED=$seed "$build/tests/zelmor_unit_form" --gtest_filter='ShortCodingUndo.HoldsForTheSeedGiven' \
        >"$build/property-$seed.log" 2>&1; then
        summary+=("$(printf '%-20s seed %-10s 500 cases held' short_coding_undo "$seed")")
      else
        summary+=("$(printf '%-20s seed %-10s broke: see %s' short_coding_undo "$seed" "$build/property-$seed.log")")
        status=1
      fi
    done
  fi
fi

echo
printf '%s\n' "${summary[@]}"
exit $status

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ (or $MOJIPIYO_FUZZ_BUILD_DIR) and runs each one for the given number of
# seconds (default 60), starting from its seeds under fuzz/corpus/<name>/ (the ka1 loader
# also from the shipped problem sets). New inputs that libFuzzer finds are kept in the build
# folder, never among the seeds. Exits non-zero when a target finds a fault or fails to build;
# the input that found it is written as <build>/findings/<name>/crash-*.
#   bash scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))

bash "$top/scripts/setup.sh" --fuzz
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DMOJIPIYO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target fuzzers --parallel "$(nproc 2>/dev/null || echo 2)"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for exe in "$build"/fuzz/fuzz_*; do
    [[ -x "$exe" && -f "$exe" ]] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for name in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$name"
  seeds="$build/seeds/$name"
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  cp "$top/fuzz/corpus/$name"/* "$seeds"/ 2>/dev/null || true
  if [[ $name == problemset || $name == fieldreader ]]; then
    cp "$top"/data/shipped/*.ka1 "$seeds"/ 2>/dev/null || true
  fi
  echo "fuzz: $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$seeds" 2>"$build/fuzz-$name.log"; then
    failed+=("$name")
    tail -n 40 "$build/fuzz-$name.log" >&2
  fi
  # The last status line and the final statistics.
  grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$build/fuzz-$name.log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$build/fuzz-$name.log" || true
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs under $build/findings/)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding: ${targets[*]}"

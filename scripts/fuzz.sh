#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ (or $MOJIPIYO_FUZZ_BUILD_DIR) and runs each one for the given number of
# seconds (default 60), starting from its seeds under fuzz/corpus/<name>/ (the ka1 loader
# also from the shipped problem sets). New inputs that libFuzzer finds are kept in the build
# folder, never among the seeds. Exits non-zero when a target finds a fault or fails to build;
# the input that found it is written as <build>/findings/<name>/crash-*.
#   bash scripts/fuzz.sh [seconds] [target...]
#
# CI runs every target for a few seconds (.ci/run). A longer run, worth doing before a release
# or after a change to a file format or to a read-modify-write path, gives each target an hour
# (six targets: six hours; pass target names to run fewer), keeping what it learns in
# build-fuzz/corpus/ for the next run:
#   bash scripts/fuzz.sh 3600
#   bash scripts/fuzz.sh 3600 readmodifywrite learnerlist
#
# Memory. A fuzzer's resident memory grows during a run without any leak: AddressSanitizer
# keeps freed memory in quarantine (to catch a use after free), and memory that left the
# quarantine stays with the allocator's size classes. With the default quarantine of 256 MB
# the field-reader fuzzer passed 700 MB in eight minutes and was still growing, and with
# libFuzzer's old limit of 2 GB a run of an hour ended in an out-of-memory report that was
# no fault of the program. So the quarantine is 32 MB here (one input's whole work frees a few
# hundred kilobytes: a use after free within an input is still caught), which keeps a long
# run at a few hundred megabytes, and libFuzzer's limit is 3 GB (-rss_limit_mb), far above
# that. A real runaway allocation is still caught at once by the limit on one allocation
# (-malloc_limit_mb=512): no file the program reads is bigger than 4 MB, so no legitimate
# allocation comes near it. Each target's last line gives its first and last resident
# memory figures and the peak.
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

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The read-modify-write target makes a program folder for every input and saves into it; each
# save waits for the disk unless the folder is in memory.
scratch=$(mktemp -d "${MOJIPIYO_FUZZ_TMP:-/dev/shm}/mojipiyo-fuzz.XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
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
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=512 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$seeds" 2>"$build/fuzz-$name.log"; then
    failed+=("$name")
    tail -n 40 "$build/fuzz-$name.log" >&2
  fi
  # The last status line and the final statistics.
  grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$build/fuzz-$name.log" | tail -n 1 || true
  # How resident memory grew: the first and the last figures of libFuzzer's status lines.
  grep -oE 'rss: [0-9]+Mb' "$build/fuzz-$name.log" | sed -n '1p;$p' | tr '\n' ' ' || true
  echo
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$build/fuzz-$name.log" || true
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs under $build/findings/)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding: ${targets[*]}"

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
# Memory. A fuzzer's resident memory grows for as long as it runs, without any leak of the
# program (the same input run a million times stays flat): AddressSanitizer keeps freed memory
# in quarantine and in its size classes, and more of it is touched as the inputs vary. The
# field-reader fuzzer, with the default quarantine of 256 MB, passed 700 MB in eight minutes
# (3 million inputs); with the quarantine at 32 MB it stood at 400 MB after the same run, still
# growing by about 85 MB for each further million inputs, so an hour's run would pass any
# fixed limit of 2 GB and end in an out-of-memory report that is no fault of the program. So:
# - the quarantine is 32 MB (one input's whole work frees far less, so a use after free within
#   an input is still caught);
# - a run longer than ten minutes runs in libFuzzer's fork mode (-fork=1): the fuzzing goes on
#   in a fresh child process after each job of a few seconds to minutes, sharing the corpus,
#   so memory starts again from the bottom with each job;
# - libFuzzer's limit on resident memory (-rss_limit_mb=3072) is far above what one job
#   reaches, and a single allocation above 512 MB (-malloc_limit_mb) is reported at once: no
#   file the program reads is bigger than 4 MB, so no legitimate allocation comes near it.
# Each target's last lines give its first and last resident memory figures and the peak.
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
  long=()
  (( seconds > 600 )) && long=(-fork=1)
  if ! "$exe" "${long[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -malloc_limit_mb=512 -print_final_stats=1 \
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

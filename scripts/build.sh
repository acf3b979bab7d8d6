#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $MOJIPIYO_BUILD_DIR).
#   bash scripts/build.sh [name [what]] [setup options] [-- target...]
# While it works it prints one line, "<name>: ... building <what> ..."; the output of apt-get
# and of the build goes to <build>/setup.log and <build>/build.log and is shown when a step
# fails. Without targets it builds everything. Sourced, it leaves the seconds each step took
# in setup_seconds and build_seconds.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
name=build
what="everything: the program, the tests, the benchmarks and the tools"
if [[ $# -gt 0 && $1 != -* ]]; then name=$1; shift; fi
if [[ $# -gt 0 && $1 != -* ]]; then what=$1; shift; fi
setup_options=()
while [[ $# -gt 0 && $1 != -- ]]; do
  setup_options+=("$1")
  shift
done
[[ $# -gt 0 ]] && shift
targets=("$@")

mkdir -p "$build"
shown=${build#"$top"/}
echo "$name: installing the missing Debian packages, then building $what into $shown (logs: $shown/setup.log, $shown/build.log) ..."

fail() {
  echo "$name: $1 failed; the end of $2:" >&2
  tail -n 40 "$2" >&2
  exit 1
}

start=$SECONDS
bash "$top/scripts/setup.sh" "${setup_options[@]}" >"$build/setup.log" 2>&1 ||
  fail "installing the packages" "$build/setup.log"
setup_seconds=$((SECONDS - start))

start=$SECONDS
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
target_options=()
[[ ${#targets[@]} -gt 0 ]] && target_options=(--target "${targets[@]}")
{
  # shellcheck disable=SC2086 # the extra arguments are split into words on purpose
  cmake -S "$top" -B "$build" "${generator[@]}" ${MOJIPIYO_CMAKE_ARGS:-} &&
    cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" "${target_options[@]}"
} >"$build/build.log" 2>&1 || fail "the build" "$build/build.log"
build_seconds=$((SECONDS - start))
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  echo "$name: set-up ${setup_seconds} s, build ${build_seconds} s"
fi

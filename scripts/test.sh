#!/usr/bin/env bash
# Sets up, builds everything (the program, the tests, the benchmarks and the tools) and runs
# every test on Qt's offscreen platform (no display needed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
# On CI (CI=true) every warning is an error.
if [[ "${CI:-}" == "true" ]]; then
  export MOJIPIYO_CMAKE_ARGS="${MOJIPIYO_CMAKE_ARGS:-} -DMOJIPIYO_WERROR=ON"
fi
source "$top/scripts/build.sh" test "everything: the program, the tests, the benchmarks and the tools" --test
export QT_QPA_PLATFORM=offscreen
start=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" || status=$?
echo "test: set-up ${setup_seconds} s, build ${build_seconds} s, tests $((SECONDS - start)) s"
exit $status

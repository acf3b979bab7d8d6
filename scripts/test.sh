#!/usr/bin/env bash
# Sets up, builds and runs every test on Qt's offscreen platform (no display needed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
# On CI (CI=true) every warning is an error.
if [[ "${CI:-}" == "true" ]]; then
  export MOJIPIYO_CMAKE_ARGS="${MOJIPIYO_CMAKE_ARGS:-} -DMOJIPIYO_WERROR=ON"
fi
bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

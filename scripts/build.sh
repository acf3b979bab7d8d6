#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $MOJIPIYO_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
bash "$top/scripts/setup.sh"
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$top" -B "$build" "${generator[@]}" ${MOJIPIYO_CMAKE_ARGS:-} >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" --parallel "$jobs"

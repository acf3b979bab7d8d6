#!/usr/bin/env bash
# Sets up, builds what running needs (the program and its data, not the tests, benchmarks
# and tools) and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run: there is no display. Start this from a desktop session, or run it under Xvfb:" >&2
  echo "     xvfb-run -s '-screen 0 1280x800x24' bash scripts/run.sh" >&2
  exit 1
fi
source "$top/scripts/build.sh" run "the program and its data" -- mojipiyo mojipiyo_data
echo "run: set-up ${setup_seconds} s, build ${build_seconds} s; starting the program"
exec "$build/mojipiyo"

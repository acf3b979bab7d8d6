#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
bash "$top/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run: there is no display. Start this from a desktop session, or run it under Xvfb:" >&2
  echo "     xvfb-run -s '-screen 0 1280x800x24' bash scripts/run.sh" >&2
  exit 1
fi
exec "$build/mojipiyo"

#!/usr/bin/env bash
# Builds the program with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $MOJIPIYO_BUILD_DIR) and starts it on the display, so that a fault shows while the program
# is used by hand. Any finding is printed on the standard error and ends the program.
#
# The sanitizer options differ from those of the tests (tests/CMakeLists.txt) in two ways:
# - no strict_string_checks: under X, the keyboard library (libxkbcommon-x11) hands strndup a
#   buffer without a terminating zero, which is correct (strndup stops after n bytes) but
#   which that check reports as an overflow as soon as the program starts. The tests run on
#   the offscreen platform, which never loads that library, and keep the check.
# - no leak check at the end (detect_leaks=0): the X, font and input-method libraries keep
#   memory until the process ends. Set ASAN_OPTIONS yourself to change any of this.
#   bash scripts/run-sanitized.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export MOJIPIYO_BUILD_DIR=${MOJIPIYO_BUILD_DIR:-$top/build-asan}
export MOJIPIYO_CMAKE_ARGS="${MOJIPIYO_CMAKE_ARGS:-} -DMOJIPIYO_SANITIZE=ON"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec bash "$top/scripts/run.sh"

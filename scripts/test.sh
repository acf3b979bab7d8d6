#!/usr/bin/env bash
# Sets up, builds everything (the program, the tests, the benchmarks and the tools) and runs
# every test on Qt's offscreen platform (no display needed), once in each locale of
# MOJIPIYO_TEST_LOCALES: by default C.UTF-8 and then ja_JP.UTF-8, as in a Japanese classroom
# (Qt then lists the installed fonts by their Japanese names).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}
# On CI (CI=true) every warning is an error.
if [[ "${CI:-}" == "true" ]]; then
  export MOJIPIYO_CMAKE_ARGS="${MOJIPIYO_CMAKE_ARGS:-} -DMOJIPIYO_WERROR=ON"
fi
source "$top/scripts/build.sh" test "everything: the program, the tests, the benchmarks and the tools" --test
export QT_QPA_PLATFORM=offscreen
read -r -a locales <<<"${MOJIPIYO_TEST_LOCALES:-C.UTF-8 ja_JP.UTF-8}"
status=0
times=""
for locale in "${locales[@]}"; do
  echo "test: the whole suite under LANG=$locale"
  start=$SECONDS
  env -u LC_ALL -u LANGUAGE LANG="$locale" \
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" || status=1
  times+=", $locale $((SECONDS - start)) s"
done
echo "test: set-up ${setup_seconds} s, build ${build_seconds} s, tests${times#,}"
exit $status

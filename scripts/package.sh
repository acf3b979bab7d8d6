#!/usr/bin/env bash
# Makes the Debian package mojipiyo_<version>_<arch>.deb: a release build without the tests
# into build-deb/ (or $MOJIPIYO_DEB_BUILD_DIR), `cpack -G DEB`, then lintian, which must
# find no errors. Prints where the package is.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export MOJIPIYO_BUILD_DIR=${MOJIPIYO_DEB_BUILD_DIR:-$top/build-deb}
export MOJIPIYO_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr"
# Debian's hardening flags (read when build-deb/ is first configured); dpkg-buildflags comes
# with dpkg-dev.
if command -v dpkg-buildflags >/dev/null; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
  export CXXFLAGS LDFLAGS
fi
source "$top/scripts/build.sh" package "the program for the package" --package
build=$MOJIPIYO_BUILD_DIR
start=$SECONDS
rm -f "$build"/mojipiyo_*.deb
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || fail "cpack" "$build/cpack.log"
deb=$(ls "$build"/mojipiyo_*.deb)
lintian --fail-on error "$deb" ||
  { echo "package: lintian found errors in $deb" >&2; exit 1; }
echo "package: set-up ${setup_seconds} s, build ${build_seconds} s, package and lintian $((SECONDS - start)) s"
echo "package: $deb"

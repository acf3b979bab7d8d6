#!/usr/bin/env bash
# Installs the Debian packages that building and looking at the program need; with --test
# also those that the tests use, with --fuzz those of the fuzz targets, with --package those
# that make and check the Debian package. Runs apt-get only for what is missing, as root or
# through sudo. With --test it also makes the Japanese locale ja_JP.UTF-8 (the suite runs
# under it as in a Japanese classroom, and under C.UTF-8) when the system lacks it.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  # The records screen's chart of a learner's runs (Qt Charts; its CMake package needs the
  # Qt OpenGL development files, which qt6-charts-dev does not pull in).
  qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n
  # The quiz faces: BIZ UD Gothic (fixed pitch), BIZ UDP Gothic (proportional) and
  # BIZ UD Mincho, each with a real bold and a plain zero; the IPA faces as the fallback.
  fonts-morisawa-bizud-gothic fonts-morisawa-bizud-mincho
  fonts-ipafont-gothic fonts-ipafont-mincho
  # The writing practice: Klee One, a textbook-style face for the model answer; a face that
  # numbers the strokes of every kanji; the stroke data (read as plain JSON, no Python runs).
  fonts-klee fonts-kanjistrokeorders python3-kanjidraw
  xvfb xauth xdotool
  # The installed faces looked up by their names in every language (under ja_JP Qt lists
  # them by their Japanese names).
  libfontconfig-dev
  # Sentences read aloud: the speech engine, its dictionary and a voice. The voice is in
  # Debian's contrib area, which is enabled for that one package when the system lacks it.
  open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001
  # The worksheets use the same textbook-style and stroke-order faces.
  # pdftotext and pdftoppm: the worksheet test reads the text of a made PDF.
  poppler-utils
)
# Fuzzing (scripts/fuzz.sh passes --fuzz): clang, and its libFuzzer and sanitizer runtimes,
# which the clang package only recommends.
# Checking the formatting (.ci/run passes --format): clang-format.
# Tests and packaging (scripts/test.sh passes --test, scripts/package.sh --package): the
# checkers of the installed menu entry and software-centre description, and what makes and
# checks the Debian package: dpkg-shlibdeps (dpkg-dev) for its dependencies on the Qt
# libraries, fakeroot, file and lintian.
japanese_locale=false
for flag in "$@"; do
  case $flag in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --format) packages+=(clang-format) ;;
    --test) packages+=(desktop-file-utils appstream dpkg-dev fakeroot file lintian locales)
      japanese_locale=true ;;
    --package) packages+=(desktop-file-utils appstream dpkg-dev fakeroot file lintian) ;;
    *) echo "setup: unknown option $flag" >&2; exit 2 ;;
  esac
done
if [[ "${MOJIPIYO_EXTRA_PACKAGES:-}" != "" ]]; then
  read -r -a extra <<<"$MOJIPIYO_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# shellcheck source=SCRIPTDIR/japanese-locale.sh
source "$(dirname "${BASH_SOURCE[0]}")/japanese-locale.sh"
need_locale=false
[[ $japanese_locale == true ]] && ! has_japanese_locale && need_locale=true
[[ ${#missing[@]} -eq 0 && $need_locale == false ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  [[ $need_locale == true ]] && echo "setup: the locale ja_JP.UTF-8 is missing too" >&2
  exit 1
fi
voice=hts-voice-nitech-jp-atr503-m001
has_contrib() {
  grep -qsE '^[[:space:]]*(Components:.*[[:space:]]contrib([[:space:]]|$)|deb[[:space:]].*[[:space:]]contrib([[:space:]]|$))' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}
if [[ " ${missing[*]} " == *" $voice "* ]] && ! has_contrib; then
  # Only the voice is taken from contrib: every other package there keeps priority -1.
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "setup: the voice $voice is in Debian's contrib area, which this system does not use;" \
    "enabling contrib ($codename) for that one package" \
    "(/etc/apt/sources.list.d/mojipiyo-contrib.sources, /etc/apt/preferences.d/mojipiyo-contrib)"
  printf '%s\n' 'Types: deb' 'URIs: http://deb.debian.org/debian' "Suites: $codename" \
    'Components: contrib' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' \
    | "${as_root[@]}" tee /etc/apt/sources.list.d/mojipiyo-contrib.sources >/dev/null
  printf '%s\n' 'Package: *' 'Pin: release c=contrib' 'Pin-Priority: -1' '' \
    "Package: $voice" 'Pin: release c=contrib' 'Pin-Priority: 500' \
    | "${as_root[@]}" tee /etc/apt/preferences.d/mojipiyo-contrib >/dev/null
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [[ $need_locale == true ]]; then
  echo "setup: making the locale ja_JP.UTF-8"
  make_japanese_locale "${as_root[@]}" || { echo "setup: the locale ja_JP.UTF-8 could not be made" >&2; exit 1; }
fi

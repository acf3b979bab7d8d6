#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 system and checks that the program works
# there as a child meets it. On an X server without a screen (Xvfb, 1024 x 768, no window
# manager), a new user starts the program twice, with LANG=C.UTF-8 and with LANG=ja_JP.UTF-8
# (as in a Japanese classroom); each time
#   - the cover must list the eight ready-made sets (eight lines of text in its set list, seen
#     in a screenshot), and
#   - after かんじをかく, the first set, がくしゅうをはじめる and たしかめ (clicked where the cover
#     and the writing practice lay those buttons out at 1024 x 768), the model answer must be
#     drawn in the textbook face: the program has the font file of Klee One open.
#
#   sudo bash scripts/clean-install-check.sh [--deb FILE] [--root DIR] [--keep] [--no-recommends]
#       makes a new Debian 12 system with debootstrap in DIR (default
#       /var/tmp/mojipiyo-clean; an existing DIR is removed first), as a school's image would
#       be, installs the package there with apt-get as an administrator would (with the
#       packages it recommends, unless --no-recommends), and runs the checks inside it (in a
#       network namespace of their own, so that no X server of this machine is in the way).
#       --keep leaves DIR for a look afterwards.
#   bash scripts/clean-install-check.sh --here [--deb FILE]
#       this system itself, for example the Linux of a Chromebook (Debian 12): installs the
#       package and what the checks need with sudo, then runs the checks as the current user.
#
# Without --deb it makes the package first (scripts/package.sh). It needs root (or sudo for
# --here) and Debian's package archive (deb.debian.org, or $MOJIPIYO_DEBIAN_MIRROR), takes a
# few minutes, and is not part of scripts/test.sh. Screenshots and the program's output are
# left in the folder it names at the end. The exit status is 0 when every check passed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
self=$(realpath "$0")

# The checks, as the user who runs the program: `--as-user OUT LANG`.
if [[ ${1:-} == --as-user ]]; then
  out=$2
  lang=$3
  tag=${lang%%.*}
  home=$(mktemp -d /tmp/mojipiyo-home.XXXXXX)
  export HOME=$home XDG_RUNTIME_DIR=$home/run LANG=$lang LANGUAGE='' LC_ALL=
  unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" >"$out/xvfb-$tag.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $home/display ]] && break; sleep 0.1; done
  [[ -s $home/display ]] || { echo "$tag: Xvfb did not start (see $out/xvfb-$tag.log)"; exit 1; }
  DISPLAY=:$(head -n 1 "$home/display")
  export DISPLAY
  mojipiyo >"$out/mojipiyo-$tag.log" 2>&1 &
  program=$!
  failed=0
  # The lines of text in the cover's set list: bands of rows with dark pixels inside its white
  # box (50..450 by 100..450 units of the cover's 800-unit canvas, at 1.28 pixels a unit,
  # below a menu bar of about 17 pixels).
  list_lines() {
    convert "$1" -crop 500x420+70+152 -colorspace Gray -depth 8 -compress none pgm:- |
      awk 'NR == 2 { w = $1 } NR > 3 { for (i = 1; i <= NF; i++) { n++; if ($i < 96) dark[int((n - 1) / w)] = 1 } }
           END { lines = 0; for (r = 0; r < n / w; r++) { if (dark[r] && !before) lines++; before = dark[r] } print lines }'
  }
  lines=0
  for _ in $(seq 40); do
    sleep 0.5
    import -window root "$out/cover-$tag.png" 2>/dev/null || continue
    lines=$(list_lines "$out/cover-$tag.png")
    [[ $lines == 8 ]] && break
  done
  if [[ $lines == 8 ]]; then
    echo "$tag: the cover lists the 8 ready-made sets"
  else
    echo "$tag: FAILED: the cover's list shows $lines lines, not the 8 ready-made sets (cover-$tag.png)"
    failed=1
  fi
  # The writing practice of the first set, and its model answer.
  xdotool mousemove 95 112 click 1
  sleep 0.5
  xdotool mousemove 150 172 click 1
  sleep 0.5
  xdotool mousemove 510 625 click 1
  sleep 2
  xdotool mousemove 200 637 click 1
  sleep 2
  import -window root "$out/model-$tag.png"
  awk '$6 ~ /\.(ttf|otf|ttc)$/ { print $6 }' "/proc/$program/maps" | sort -u >"$out/faces-$tag.txt"
  if grep -q 'KleeOne' "$out/faces-$tag.txt"; then
    echo "$tag: the model answer is drawn in the textbook face ($(grep -m 1 KleeOne "$out/faces-$tag.txt"))"
  else
    echo "$tag: FAILED: the textbook face (Klee One) is not used (model-$tag.png; the faces in use: faces-$tag.txt)"
    failed=1
  fi
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$home"
  exit $failed
fi

deb=
keep=0
here=0
recommends=1
root=/var/tmp/mojipiyo-clean
mirror=${MOJIPIYO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
while [[ $# -gt 0 ]]; do
  case $1 in
    --deb) deb=$(realpath "$2"); shift ;;
    --root) root=$2; shift ;;
    --keep) keep=1 ;;
    --here) here=1 ;;
    --no-recommends) recommends=0 ;;
    *) echo "clean-install-check: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
# What the checks need besides the package: an X server without a screen, clicks,
# screenshots, and the Japanese locale.
tools=(xvfb xauth xdotool imagemagick locales)
install_options=(-y -q)
[[ $recommends -eq 1 ]] || install_options+=(--no-install-recommends)

if [[ $here -eq 0 && $(id -u) -ne 0 ]]; then
  echo "clean-install-check: making a system with debootstrap needs root: sudo bash $0 $*" >&2
  exit 1
fi
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

if [[ -z $deb ]]; then
  echo "clean-install-check: making the package (scripts/package.sh) ..."
  deb=$(bash "$top/scripts/package.sh" | sed -n 's/^package: \(.*\.deb\)$/\1/p')
fi
[[ -f $deb ]] || { echo "clean-install-check: no package at '$deb'" >&2; exit 1; }
out=$(mktemp -d /tmp/mojipiyo-clean-check.XXXXXX)
chmod 755 "$out"
echo "clean-install-check: package $deb; screenshots and logs in $out"

# ja_JP.UTF-8 made, as a Japanese system has it (the steps of scripts/setup.sh).
# shellcheck source=SCRIPTDIR/japanese-locale.sh
source "$top/scripts/japanese-locale.sh"
locale_ja() {
  make_japanese_locale "$@" >/dev/null || { echo "clean-install-check: the locale ja_JP.UTF-8 could not be made" >&2; exit 1; }
}

if [[ $here -eq 1 ]]; then
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install "${install_options[@]}" "$deb" "${tools[@]}" \
    >"$out/apt.log" 2>&1 || { tail -n 30 "$out/apt.log" >&2; exit 1; }
  locale_ja "${as_root[@]}"
  failed=0
  for lang in C.UTF-8 ja_JP.UTF-8; do
    bash "$self" --as-user "$out" "$lang" || failed=1
  done
  echo "clean-install-check: $([[ $failed -eq 0 ]] && echo "every check passed" || echo "a check FAILED"); see $out"
  exit $failed
fi

command -v debootstrap >/dev/null || {
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
}
mounted=()
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  if [[ $keep -eq 0 && -d $root ]]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
if [[ -d $root ]]; then
  for m in dev/pts dev sys proc; do umount -l "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
fi
start=$SECONDS
echo "clean-install-check: making a Debian 12 system in $root (debootstrap, a few minutes) ..."
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
  { tail -n 30 "$out/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sys "$root/sys" && mounted+=("$root/sys")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp "$self" "$root/tmp/clean-install-check.sh"
echo "clean-install-check: installing $(basename "$deb") with apt-get ..."
{
  chroot "$root" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install "${install_options[@]}" "/tmp/$(basename "$deb")" &&
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends "${tools[@]}"
} >"$out/apt.log" 2>&1 || { tail -n 30 "$out/apt.log" >&2; exit 1; }
locale_ja chroot "$root"
chroot "$root" useradd -m -s /bin/bash pupil
mkdir -p "$root/tmp/check"
chmod 777 "$root/tmp/check"
echo "clean-install-check: system made and package installed in $((SECONDS - start)) s"
failed=0
for lang in C.UTF-8 ja_JP.UTF-8; do
  unshare --net chroot "$root" su pupil -c "bash /tmp/clean-install-check.sh --as-user /tmp/check $lang" ||
    failed=1
done
cp -r "$root/tmp/check/." "$out/"
echo "clean-install-check: $([[ $failed -eq 0 ]] && echo "every check passed" || echo "a check FAILED"); see $out"
exit $failed

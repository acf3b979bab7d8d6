#!/usr/bin/env bash
# Drives two builds of the program through the same clicks and keys on one Xvfb and compares
# the screenshots of every screen pixel by pixel, and what the window system knows of every
# window shown (title, place and size, size hints, border hints, whose dialog it is).
#
#   bash scripts/screens-compare.sh BUILD_A BUILD_B [OUT]
#
# BUILD_A and BUILD_B are build folders holding `mojipiyo` (and its data). Each run starts
# from the first-start state (an emptied HOME, XDG_DATA_HOME and XDG_CONFIG_HOME under OUT/home). The question order
# is fixed for both: a small LD_PRELOAD library gives the program's own reads of the clocks
# (its only seed) a constant value. Screenshots go to OUT/a, OUT/b, the differences to
# OUT/diff (default OUT: /tmp/shots). Display: $MOJIPIYO_SHOTS_DISPLAY (default :150).
# The clicks are at fixed coordinates of the 1280x800 screen. With MOJIPIYO_SHOTS_WM=openbox
# the runs are made under that window manager (installed when missing): the screen is then
# larger by the frame's edges, so that the main windows' client areas are 1280x800 as without
# one, and every click is moved by the edges. At the end the window manager's close box
# (Alt+F4) is tried: whether the program ended is compared too. Exits 0 when every screen is
# the same. Installs what is missing (imagemagick besides the usual set-up).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
wm=${MOJIPIYO_SHOTS_WM:-}
MOJIPIYO_EXTRA_PACKAGES="imagemagick x11-utils${wm:+ $wm}" bash "$top/scripts/setup.sh"
if [[ $# -lt 2 ]]; then
  echo "usage: $0 BUILD_A BUILD_B [OUT]" >&2
  exit 2
fi
build_a=$(cd "$1" && pwd)
build_b=$(cd "$2" && pwd)
out=${3:-/tmp/shots}
display=${MOJIPIYO_SHOTS_DISPLAY:-:150}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The program seeds its random source from std::chrono's steady and system clocks. The shim
# answers those two calls with constants when the caller is the executable itself; Qt and
# every other library keep the real clocks (timers go on working).
cat >"$out/fixseed.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stdint.h>

static int fromExecutable(void* caller)
{
    Dl_info info;
    struct link_map* map = 0;
    if (!dladdr1(caller, &info, (void**)&map, RTLD_DL_LINKMAP) || !map)
        return 0;
    return map->l_name == 0 || map->l_name[0] == '\0';
}

typedef int64_t (*clockFunction)(void);

static int64_t realClock(clockFunction* real, const char* name)
{
    if (!*real)
        *real = (clockFunction)dlsym(RTLD_NEXT, name);
    return (*real)();
}

__attribute__((noinline)) int64_t _ZNSt6chrono3_V212steady_clock3nowEv(void)
{
    static clockFunction real;
    if (fromExecutable(__builtin_return_address(0)))
        return 0x1234567;
    return realClock(&real, "_ZNSt6chrono3_V212steady_clock3nowEv");
}

__attribute__((noinline)) int64_t _ZNSt6chrono3_V212system_clock3nowEv(void)
{
    static clockFunction real;
    if (fromExecutable(__builtin_return_address(0)))
        return 0x89abcdef;
    return realClock(&real, "_ZNSt6chrono3_V212system_clock3nowEv");
}
EOF
gcc -shared -fPIC -O2 -o "$out/fixseed.so" "$out/fixseed.c" -ldl

xvfb_pid=
wm_pid=
app_pid=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  if [[ -n "$app_pid" ]]; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
export DISPLAY=$display
# An X server of WxH, with the window manager when one is asked for.
start_x() {
  Xvfb "$display" -screen 0 "$1"x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  sleep 1
  if [[ -n "$wm" ]]; then
    "$wm" >"$out/wm.log" 2>&1 &
    wm_pid=$!
    sleep 1
  fi
}
stop_x() {
  if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  wm_pid=
  xvfb_pid=
}
# Starts BUILD's program in the background (app_pid) from the first-start state: HOME emptied,
# XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR under it, and each NAME=value given after.
start_program() {
  local build=$1 home=$2
  shift 2
  rm -rf "$home"
  mkdir -p "$home/data" "$home/config" "$home/run"
  chmod 700 "$home/run"
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/run" "$@" "$build/mojipiyo" &
  app_pid=$!
}
# The edges the window manager draws around a window (left right top bottom; none without
# one), read from a first start of build A.
left=0 right=0 top=0 bottom=0
if [[ -n "$wm" ]]; then
  start_x 1280x800
  probe=$out/home-probe
  start_program "$build_a" "$probe" >/dev/null 2>&1
  sleep 3
  cover=$(xdotool search --onlyvisible --name 'もじぴよ' | head -n 1)
  read -r left right top bottom < <(xprop -id "$cover" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$probe"
  stop_x
  echo "window manager $wm: frame edges left $left, right $right, top $top, bottom $bottom"
fi
start_x "$((1280 + left + right))x$((800 + top + bottom))"

# A click at a point of the 1280x800 client area of a main window (`click`), or of a dialog or
# the editor, which are centred on the screen by their frame (`dclick`).
click() { xdotool mousemove "$((left + $1))" "$((top + $2))" click 1; sleep "${3:-0.5}"; }
dclick() {
  xdotool mousemove "$((left + (left + right) / 2 + $1))" "$((top + (top + bottom) / 2 + $2))" click 1
  sleep "${3:-0.5}"
}
key() { xdotool key "$1"; sleep "${2:-0.5}"; }
# Two frames half a second apart (a text cursor blinks once a second); `shot1` takes one only,
# for what is shown for a moment.
# Without a window manager no title bar is drawn, so each shot also lists the shown windows'
# titles and geometries, their size hints (fixed or not), border hints and type, and the title
# of the window each dialog belongs to.
windows() {
  local w owner
  # Windows with a title: the program's (a window manager's frames have none).
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null | sort -n); do
    owner=$(xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    echo "$(xdotool getwindowname "$w") | $(xdotool getwindowgeometry "$w" | tail -n +2 | tr -s ' \n' ' ')"
    xprop -id "$w" WM_NORMAL_HINTS _MOTIF_WM_HINTS _NET_WM_WINDOW_TYPE 2>/dev/null |
      grep -v -e 'user specified location' -e 'program specified location' | sed 's/^/    /'
    if [[ -n "$owner" ]]; then
      echo "    a dialog of: $(xdotool getwindowname "$owner" 2>/dev/null)"
    fi
  done
}
shot1() {
  import -window root "$shots/$1.png"
  windows >"$shots/$1.windows.txt"
}
shot() {
  shot1 "$1"
  sleep 0.5
  import -window root "$shots/$1.alt.png"
}

# One run: every screen, in the order below, with the same clicks.
run() {
  local build=$1
  shots=$2
  mkdir -p "$shots"
  # The same path in both runs: the save-location dialog shows it.
  local home=$out/home
  start_program "$build" "$home" LD_PRELOAD="$out/fixseed.so" >"$shots/program.log" 2>&1
  sleep 3
  shot 01-frmhyosi
  # Keys: the credit on typing "hiyoko", the menu on Alt+F.
  xdotool type --delay 80 hiyoko
  sleep 0.8
  shot 01a-frmhyosi-credit
  key Return 0.8
  key alt+f 0.8
  shot 01b-frmhyosi-altf
  key Escape 0.5
  # The records table on: 成績表の使用について → 使用する, then はい.
  click 137 8
  shot 02-frmhyosi-menu
  click 125 29 0.8
  shot 03-frmhyosi-askrecords
  # Message boxes are answered with Enter (はい, OK): their size follows their text.
  key Return 0.8
  shot 04-frmhyosi-records
  # The learner dialog (する人), everybody together (決定).
  click 187 732 1
  shot 05-frmsiyousya
  dclick 752 450 0.8
  # Reading quiz on the first set; one kana typed, checked, then nine more answered.
  click 200 200 0.3
  click 600 730 1.5
  shot 06-frmkanjiy1
  click 410 700 0.3
  shot 07-frmkanjiy1-typed
  xdotool mousemove $((left + 375)) $((top + 406)) click 1
  sleep 0.2
  shot1 08-frmkanjiy1-mark
  sleep 1
  for _ in 2 3 4 5 6 7 8 9 10; do
    click 1010 480 0.2
    click 375 406 1.3
  done
  sleep 0.5
  shot 09-frmtokuten
  # The records screen from the score screen (せいせきを見る), closed with OK.
  click 1120 620 1
  shot 10-frmkekka
  dclick 770 547 0.8
  shot 11-frmtokuten-after
  # Back to the cover (ちがうもんだいをする); the editor (問題をつくる), left with 表紙へ.
  click 1120 700 1
  click 1012 627 1.5
  shot 12-frmmondai
  # Enter in the sentence field presses 次の問題: the empty problem is refused.
  key Return 0.8
  shot 12a-frmmondai-enter
  key Return 0.8
  dclick 800 501 1
  # The save-location dialog: オプション → 問題の保存場所について, OK, closed with やめる.
  click 241 8
  click 280 29 1
  shot 13-frmhyosi-asklocation
  key Return 1
  shot 14-frmfile
  dclick 572 422 1
  # Writing quiz on the first set: a stroke, the pen-width dialog, the model answer.
  click 112 131 0.3
  click 200 200 0.3
  click 600 732 1.5
  shot 15-frmkanjik
  xdotool mousemove $((left + 600)) $((top + 300)) mousedown 1
  for i in $(seq 0 20); do
    xdotool mousemove $((left + 600 + i * 15)) $((top + 300 + i * 10))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.5
  shot 16-frmkanjik-stroke
  click 1125 449 1
  shot 17-frmfutosa
  dclick 638 493 0.8
  click 236 746 1
  shot 18-frmkanjik-answer
  # The window manager's close box (nothing happens without one).
  key alt+F4 2
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "the program goes on" >"$shots/closebox.txt"
  else
    echo "the program ended" >"$shots/closebox.txt"
  fi
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$home"
}

run "$build_a" "$out/a"
run "$build_b" "$out/b"

mkdir -p "$out/diff"
# Each screen: the fewest differing pixels over the pairs of frames of A and B (so a cursor
# shown in one frame and hidden in the other does not count), its difference picture kept.
status=0
for a in "$out"/a/*.png; do
  name=$(basename "$a")
  [[ "$name" == *.alt.png ]] && continue
  if [[ ! -f "$out/b/$name" ]]; then
    echo "${name%.png}: missing in B"
    status=1
    continue
  fi
  best=
  for fa in "$a" "${a%.png}.alt.png"; do
    [[ -f "$fa" ]] || continue
    for fb in "$out/b/$name" "$out/b/${name%.png}.alt.png"; do
      [[ -f "$fb" ]] || continue
      pixels=$(compare -metric AE "$fa" "$fb" "$out/diff/try.png" 2>&1 >/dev/null || true)
      pixels=$(printf '%.0f' "$pixels") # large counts come as 1.2e+06
      if [[ -z "$best" || "$pixels" -lt "$best" ]]; then
        best=$pixels
        mv "$out/diff/try.png" "$out/diff/$name"
      fi
    done
  done
  rm -f "$out/diff/try.png"
  titles=same
  if ! diff -q "${a%.png}.windows.txt" "$out/b/${name%.png}.windows.txt" >/dev/null; then
    titles=differ
    status=1
  fi
  echo "${name%.png}: $best pixels differ; windows and titles $titles"
  [[ "$best" == "0" ]] || status=1
done
if diff -q "$out/a/closebox.txt" "$out/b/closebox.txt" >/dev/null; then
  echo "close box: $(cat "$out/b/closebox.txt") in both"
else
  echo "close box: A: $(cat "$out/a/closebox.txt"), B: $(cat "$out/b/closebox.txt")"
  status=1
fi
exit $status

#!/usr/bin/env bash
# Renews the screenshots in docs/screenshots/: starts lumivox with an emulated sign on COM 1 on a virtual screen
# (Xvfb), opens every window in turn and takes each one alone. Installs Xvfb, xwd, netpbm and xdotool when they
# are missing. A run takes about a minute; windows that do not appear end it with the list of open windows.
# Usage: scripts/screenshots.sh [--preset dev|release | --build-dir DIR]
#   --preset     builds the programs with that CMake preset first (default: release)
#   --build-dir  takes the programs from DIR/bin as they are
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
build_dir=
while [ $# -gt 0 ]; do
  case $1 in
    --preset) preset=${2:?--preset needs dev or release}; shift 2 ;;
    --build-dir) build_dir=${2:?--build-dir needs a folder}; shift 2 ;;
    *) echo "usage: $0 [--preset dev|release | --build-dir DIR]" >&2; exit 2 ;;
  esac
done

# Tool → Debian package.
declare -A package_of=([Xvfb]=xvfb [xwd]=x11-apps [xwdtopnm]=netpbm [pnmtopng]=netpbm [pnmcrop]=netpbm
                       [ppmhist]=netpbm [pnmcut]=netpbm [xdotool]=xdotool)
missing=()
for tool in "${!package_of[@]}"; do
  command -v "$tool" >/dev/null || missing+=("${package_of[$tool]}")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  # shellcheck disable=SC2046
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    $(printf '%s\n' "${missing[@]}" | sort -u)
fi

if [ -z "$build_dir" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target lumivox lumivox-emu lumivox_data lumivox_help
  build_dir=build/$preset
fi
bin=$(cd "$build_dir/bin" && pwd)
out=$(pwd)/docs/screenshots
mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumivox-screenshots.XXXXXX")
data=$work/Lumivox
mkdir -p "$data"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Texts with effect codes for the editor and the simulation; every segment fits 80 columns. Slot 0: tempo 3,
# brightness 5, jump-in "LUMIVOX", pause, shoot-in, pause, unfold, pause, wipe with the time, pause, effect star,
# pause, vertical roll with graphic character 05.
{
  printf '\x183\x1a5\x08LUMIVOX\x15\x04Willkommen\x15\x13Angebote\x15\x1cab \x1f12:30\x15\x07Frisch!\x15'
  printf '\x1bBr\xf6tchen \x0605\r\n'
  printf '\x13Frische Br\xf6tchen \x11ab 6 Uhr \x01ge\xf6ffnet\r\n'
  for _ in $(seq 49); do printf '\r\n'; done
} >"$data/te.ret"
for name in Werbung Angebote; do printf '\r\x08LUMIVOX\r\r' >"$data/$name.tsp"; done

# The virtual screen: room for the 800 × 600 windows; the timer window fills the screen by design.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log")
pids+=($!)
read -r -t 10 display <&3 || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=0

# The sign answers 30 ms late, so that the search window stays long enough to be taken.
"$bin/lumivox-emu" --columns 80 --reaction-us 30000 --memory "$data/emulator.img" --com 1 --data-dir "$data" >"$work/emu.out" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/emu.out" ] && break; sleep 0.1; done
[ -s "$work/emu.out" ] || { echo "lumivox-emu did not start" >&2; exit 1; }

"$bin/lumivox" --data-dir "$data" >"$work/lumivox.out" 2>&1 &
program=$!
pids+=("$program")

open_windows() {
  for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
    echo "  $w \"$(xdotool getwindowname "$w")\" $(xdotool getwindowgeometry "$w" | sed -n 3p)"
  done
  kill -0 "$program" 2>/dev/null || { echo "lumivox has ended:"; cat "$work/lumivox.out"; }
}

# The visible window of the program whose title matches the pattern, once it is there (up to 20 s).
window() {
  local w
  for _ in $(seq 200); do
    w=$(xdotool search --all --onlyvisible --pid "$program" --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$w" ]; then echo "$w"; return; fi
    sleep 0.1
  done
  { echo "no window \"$1\"; open are:"; open_windows; } >&2
  exit 1
}

# The first visible window of the program that is none of the given ones, once it is there (up to 20 s); message
# boxes and the search window have no title of their own.
new_window() {
  local w seen=
  for _ in $(seq 200); do
    for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      printf '%s\n' "$@" | grep -qx "$w" && continue
      # Seen on two looks in a row: not a window on its way out.
      [ "$w" = "$seen" ] && { echo "$w"; return; }
      seen=$w
    done
    sleep 0.1
  done
  { echo "no new window; open are:"; open_windows; } >&2
  exit 1
}

# Waits until the window is gone (closed or hidden).
gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  { echo "window $1 stays open; open are:"; open_windows; } >&2
  exit 1
}

grab() { xwd -silent -id "$1" | xwdtopnm 2>/dev/null; }

# Writes docs/screenshots/NAME.png from window W once two pictures 0.2 s apart agree (the window is drawn); with
# "crop" the empty room below the window's content is left out.
take() {
  local name=$1 w=$2 crop=${3:-}
  grab "$w" >"$work/a.pnm"
  for _ in $(seq 50); do
    sleep 0.2
    grab "$w" >"$work/b.pnm"
    cmp -s "$work/a.pnm" "$work/b.pnm" && break
    mv "$work/b.pnm" "$work/a.pnm"
  done
  if [ -n "$crop" ]; then pnmcrop -quiet -bottom -margin=12 "$work/a.pnm" >"$work/b.pnm"; else cp "$work/a.pnm" "$work/b.pnm"; fi
  pnmtopng -compression 9 "$work/b.pnm" >"$out/$name.png"
  echo "docs/screenshots/$name.png"
}

# Takes the window whose title matches as NAME, closes it with the keys and waits until it has gone.
shoot() {
  local name=$1 title=$2 w
  shift 2
  w=$(window "$title")
  take "$name" "$w"
  keys "$w" "$@"
  gone "$w"
}

keys() {
  xdotool windowfocus --sync "$1"
  shift
  for key in "$@"; do xdotool key "$key"; done
}

# Left press on the main menu entry in row r (0 = top), as laid out by the main window.
menu_entry() { xdotool mousemove --window "$1" 150 $((150 + 52 * $2 + 20)) click 1; }

# Pixels of the lit-LED colour in the window.
lit_pixels() { grab "$1" | ppmhist -noheader | awk '$1 == 255 && $2 == 255 && $3 == 0 { n += $5 } END { print n + 0 }'; }

# The search window is there only while the search tries the ports, at start or from "* Anzeige suchen": it is
# taken the moment it shows.
catch_search() {
  local w
  for _ in $(seq 2000); do
    w=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -vx "$hm" | head -n 1 || true)
    # Drawn once its top is red: before that the picture holds what was there before.
    if [ -n "$w" ] && grab "$w" >"$work/search.pnm" &&
       pnmcut -top 0 -height 1 "$work/search.pnm" | ppmhist -noheader | head -n 1 |
         awk '{ exit !($1 == 255 && $2 < 40 && $3 == 0) }'; then
      pnmtopng -compression 9 "$work/search.pnm" >"$out/start_neu.png"
      echo "docs/screenshots/start_neu.png"
      return 0
    fi
  done
  return 1
}

hm=$(window 'Steuerprogramm für Werbeanzeigen')
caught=no
catch_search && caught=yes
take hm "$hm"
for _ in $(seq 5); do
  [ $caught = yes ] && break
  menu_entry "$hm" 4
  catch_search && caught=yes
  sleep 1
done
[ $caught = yes ] || echo "the search window was too quick to be taken; docs/screenshots/start_neu.png stays" >&2

# The help button "?" in the top right corner: the help at the main menu's section.
xdotool mousemove --window "$hm" 777 23 click 1
shoot hilfe_hauptmenue '^Lumivox.*Hilfe$' Escape

menu_entry "$hm" 1
shoot tsa '^ $' Escape

menu_entry "$hm" 2
zeit=$(window '^Datum und Zeit $')
take zeit "$zeit"
keys "$zeit" alt+z
warten=$(window '^Bitte warten$')
take warten "$warten"
gone "$warten"
# The date and time window closes itself after the message that the sign has them.
box=$(new_window "$hm" "$zeit")
keys "$box" Return
gone "$zeit"

xdotool mousemove --window "$hm" 550 440 click --repeat 2 --delay 80 1
laenge=$(window '^Einstellen der Spaltenanzahl')
keys "$laenge" k r o v Return
take laenge "$laenge"
keys "$laenge" alt+z
gone "$laenge"

menu_entry "$hm" 5
shoot com_setzen '^Einstellen der COM-Schnittstelle$' Escape

menu_entry "$hm" 0
texte=$(window 'Dateneditor für LUMIVOX')
take texte "$texte"

# F1 with the pointer over the code panel: the help at its section.
xdotool mousemove --window "$texte" 150 460
keys "$texte" F1
shoot hilfe_textformat '^Lumivox.*Hilfe$' Escape

keys "$texte" alt+t a
shoot opendatei '^ Textdatei laden$' Escape

keys "$texte" alt+t s
shoot save_as '^ Speichern unter$' Escape

keys "$texte" alt+k g
shoot gs '^in Bearbeitung' alt+z

keys "$texte" alt+m
timers=$(window '^LX - Timerprogrammierung$')
take timerprogramm "$timers" crop
keys "$timers" alt+e
gone "$timers"

# "Start Simulation", then the moment the jump-in shows its text.
dark=$(lit_pixels "$texte")
xdotool mousemove --window "$texte" 636 253 click 1
for _ in $(seq 300); do
  [ "$(lit_pixels "$texte")" -gt $((dark + 1000)) ] && break
  sleep 0.1
done
[ "$(lit_pixels "$texte")" -gt $((dark + 1000)) ] || { echo "the simulation lit no LEDs; open are:" >&2; open_windows >&2; exit 1; }
take testbetrieb "$texte"

#!/usr/bin/env bash
# Kills lumivox-cli with SIGKILL at 20 moments spread over each storing command, against lumivox-emu, and
# checks after each kill that every file of the data directory and the command's output file is either as it
# was before or as a complete run leaves it, that no scratch file remains, and that the next exchange succeeds.
#
# The desktop program is killed the same way while it saves "te.ret", "RTF.rtf", "VA2000.ini" and a graphic set:
# window_save_loop drives its editor and pixel editor windows (offscreen) through these saves, round after round
# with two contents, and every file must be as one complete round leaves it.
#
# Usage: scripts/kill-check.sh BIN_DIR [MOMENTS]   (BIN_DIR holds lumivox-cli, lumivox-emu, window_save_loop and
# orig_gs.dgs, as a build with tests does)
set -uo pipefail
bin=$(cd "$1" && pwd)
moments=${2:-20}
cli_bin="$bin/lumivox-cli"
work=$(mktemp -d)
emu_pid=
cleanup() {
  [ -n "$emu_pid" ] && kill "$emu_pid" 2>/dev/null && wait "$emu_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

data="$work/data"
out="$work/out"
mkdir -p "$data" "$out"
"$bin/lumivox-emu" --memory "$work/sign.img" --link "$work/sign" >"$work/emu.out" 2>"$work/emu.err" &
emu_pid=$!
for _ in $(seq 200); do [ -L "$work/sign" ] && break; sleep 0.05; done
[ -L "$work/sign" ] || { echo "lumivox-emu did not start: $(cat "$work/emu.err")"; exit 1; }
cli() { "$cli_bin" --quiet --data-dir "$data" --device "$work/sign" "$@"; }

# After a kill the sign may still store what it received (up to 1.5 s for a text area) or send the rest of a
# read; the next exchange starts after the storing, while a read's rest may still arrive.
after_kill_pause=2

# A fingerprint of a folder: one line per file with its checksum.
fingerprint() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum); }
# Sets the data and output folders to a saved state.
restore() {
  rm -rf "$data" "$out"
  cp -a "$1/data" "$data"
  cp -a "$1/out" "$out"
}
save_state() {
  rm -rf "$1"
  mkdir -p "$1"
  cp -a "$data" "$1/data"
  cp -a "$out" "$1/out"
}

# Files of a folder after the kill that are neither as before nor as a complete run leaves them, and files
# that are in neither (scratch files).
judge() {
  local folder=$1 before=$2 after=$3
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    local sum
    sum=$(sha256sum "$folder/$file" | cut -d' ' -f1)
    if ! grep -q "^$sum  $file\$" "$before" && ! grep -q "^$sum  $file\$" "$after"; then
      if grep -q "  $file\$" "$before" "$after"; then
        echo "changed but not complete: $file"
      else
        echo "scratch file left: $file"
      fi
    fi
  done
}

# Before-states differ from what a run leaves wherever they can: an image file of zeros, and no output file.
prepare_before() {
  head -c 7424 /dev/zero >"$data/anzeige.dat"
  rm -f "$out"/*
}

{
  printf '\r'
  for s in $(seq 0 50); do printf 'Text %d, der bleibt\r' "$s"; done
} >"$work/texts.tsp"
cp "$bin/orig_gs.dgs" "$work/graphics.dgs"
cli send-texts "$work/texts.tsp" || { echo "first send-texts failed"; exit 1; }
cli fetch-timers "$work/timers.tmr" || { echo "first fetch-timers failed"; exit 1; }

commands=(
  "fetch-texts $out/texts.tsp"
  "send-texts $work/texts.tsp"
  "fetch-graphics $out/graphics.dgr"
  "send-graphics $work/graphics.dgs"
  "fetch-timers $out/timers.tmr"
  "send-timers $work/timers.tmr"
  "set-columns 80 --code KROV"
  "set-time"
)

total_failures=0
for command in "${commands[@]}"; do
  name=${command%% *}
  # A complete run from the before-state: its time and what it leaves.
  prepare_before
  save_state "$work/before"
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  cli $command || { echo "$name: the complete run failed"; exit 1; }
  took_ms=$((($(date +%s%N) - start) / 1000000))
  save_state "$work/after"
  fingerprint "$work/before/data" >"$work/before.data"
  fingerprint "$work/after/data" >"$work/after.data"
  fingerprint "$work/before/out" >"$work/before.out"
  fingerprint "$work/after/out" >"$work/after.out"
  sleep "$after_kill_pause"

  failures=0
  changed=0
  for k in $(seq 1 "$moments"); do
    restore "$work/before"
    at_ms=$((took_ms * k / (moments + 1)))
    # shellcheck disable=SC2086
    "$cli_bin" --quiet --data-dir "$data" --device "$work/sign" $command >/dev/null 2>&1 &
    victim=$!
    sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
    kill -KILL "$victim" 2>/dev/null
    wait "$victim" 2>/dev/null
    problems=$(judge "$data" "$work/before.data" "$work/after.data"; judge "$out" "$work/before.out" "$work/after.out")
    [ "$(fingerprint "$data")" = "$(cat "$work/before.data")" ] || changed=$((changed + 1))
    sleep "$after_kill_pause"
    if ! next=$(cli status 2>&1); then problems+=$'\n'"the next exchange failed: $next"; fi
    problems=$(echo "$problems" | sed '/^$/d')
    if [ -n "$problems" ]; then
      failures=$((failures + 1))
      echo "$name killed at $at_ms ms:"
      echo "$problems" | sed 's/^/  /'
    fi
  done
  printf '%-15s complete run %5d ms; %d kills, %d left the data directory changed, %d failed\n' \
    "$name" "$took_ms" "$moments" "$changed" "$failures"
  total_failures=$((total_failures + failures))
done

# The desktop program. Rounds A and B from the same start give the two complete states of every file; a
# second round A shows that a file's complete state does not depend on what came before.
export QT_QPA_PLATFORM=offscreen
desk="$work/desk/data"
mkdir -p "$desk"
save_round() { "$bin/window_save_loop" "$desk" "$1" 2>>"$work/desk.err"; }
start=$(date +%s%N)
save_round A || { echo "window_save_loop A failed: $(cat "$work/desk.err")"; exit 1; }
round_ms=$((($(date +%s%N) - start) / 1000000))
rm -rf "$work/desk.A" && cp -a "$desk" "$work/desk.A"
fingerprint "$desk" >"$work/desk.A.sums"
save_round B && fingerprint "$desk" >"$work/desk.B.sums"
save_round A && fingerprint "$desk" >"$work/desk.A2.sums"
cmp -s "$work/desk.A.sums" "$work/desk.A2.sums" ||
  { echo "a round's files depend on the round before:"; diff "$work/desk.A.sums" "$work/desk.A2.sums"; exit 1; }

failures=0
changed=0
for k in $(seq 1 "$moments"); do
  rm -rf "$desk" && cp -a "$work/desk.A" "$desk"
  # Spread over the start and the first rounds of saves.
  at_ms=$((3 * round_ms * k / (moments + 1)))
  "$bin/window_save_loop" "$desk" loop 2>>"$work/desk.err" &
  victim=$!
  sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
  kill -KILL "$victim" 2>/dev/null
  wait "$victim" 2>/dev/null
  problems=$(judge "$desk" "$work/desk.A.sums" "$work/desk.B.sums")
  [ "$(fingerprint "$desk")" = "$(cat "$work/desk.A.sums")" ] || changed=$((changed + 1))
  # The next start reads what the killed one left and saves again.
  if ! save_round B; then problems+=$'\n'"the next start failed: $(tail -n 3 "$work/desk.err")"; fi
  [ "$(fingerprint "$desk")" = "$(cat "$work/desk.B.sums")" ] || problems+=$'\n'"the next round did not save whole"
  problems=$(echo "$problems" | sed '/^$/d')
  if [ -n "$problems" ]; then
    failures=$((failures + 1))
    echo "window_save_loop killed at $at_ms ms:"
    echo "$problems" | sed 's/^/  /'
  fi
done
printf '%-15s one round %5d ms; %d kills, %d left the data directory changed, %d failed\n' \
  "desktop saves" "$round_ms" "$moments" "$changed" "$failures"
[ -s "$work/desk.err" ] && { echo "the desktop program said:"; sort "$work/desk.err" | uniq -c | head; }
total_failures=$((total_failures + failures))

echo "kills that broke something: $total_failures"
[ "$total_failures" -eq 0 ]

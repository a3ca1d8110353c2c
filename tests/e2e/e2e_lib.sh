# Shared by the end-to-end scripts: a work folder removed at the end, a stop at the first failure, and
# emulators on pseudo-terminals that are stopped at the end. Source it after setting `emu`.
#
# Each emulator is reached only through a link in this script's own work folder, which the emulator removes
# when it stops: a command run after that fails to open it instead of talking to another test's emulator
# that happens to get the same pseudo-terminal.
set -uo pipefail
work=$(mktemp -d)
pids=()
emulators=0
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# Later checks build on earlier ones, so the first failure ends the script with what the emulator said.
fail() {
  echo "FAIL: $*"
  if [ -n "${emu_out:-}" ] && [ -s "$emu_out.err" ]; then
    echo "emulator's messages:"
    tail -n 5 "$emu_out.err"
  fi
  if [ -n "${emu_out:-}" ] && [ -s "$emu_out" ]; then
    echo "emulator's last states:"
    tail -n 5 "$emu_out"
  fi
  exit 1
}

# Starts the emulator with the given options; sets $device (the link to it), $emu_pid and $emu_out.
start_emulator() {
  emulators=$((emulators + 1))
  emu_out="$work/emu.$emulators"
  device="$work/sign-$(basename "$work")-$emulators"
  "$emu" --link "$device" "$@" >"$emu_out" 2>"$emu_out.err" &
  pids+=($!)
  emu_pid=$!
  for _ in $(seq 200); do [ -s "$emu_out" ] && break; sleep 0.05; done
  [ -s "$emu_out" ] && [ -L "$device" ] || fail "emulator did not start: $(cat "$emu_out.err")"
}

# Stops the running emulator and waits until it has gone, with its link.
stop_emulator() {
  kill "$emu_pid" 2>/dev/null
  wait "$emu_pid" 2>/dev/null
  [ ! -e "$device" ] || fail "the emulator's link $device outlived it"
}

# Runs the command until it succeeds, for up to about three seconds: the emulator stores and reports a little
# after the program has sent its last byte.
eventually() {
  for _ in $(seq 30); do "$@" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# Fails unless $1 is exactly one JSON object and nothing else, as --json promises for standard output.
json_object() {
  printf '%s' "$1" | python3 -c 'import json, sys; sys.exit(0 if isinstance(json.load(sys.stdin), dict) else 1)' 2>/dev/null ||
    fail "not exactly one JSON object: $1"
}

# The value of key $2 in the JSON object $1, written as JSON ("null" when the object lacks it).
json_value() {
  printf '%s' "$1" | python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin).get(sys.argv[1]), ensure_ascii=False))' "$2"
}

# A timer table file with two timers set: row 1 on Mondays, row 5 "Mo.-Fr." with wildcards for day and month.
write_timer_table() {
  {
    printf 'Timerfeld\r\n 1\r\n'
    for r in $(seq 1 32); do
      case $r in
        1) printf '1;Mo.;12;24;08;30;05\r\n' ;;
        5) printf '1;Mo.-Fr.;xx;xx;07;30;12\r\n' ;;
        *) printf '0;t\xe4gl.;00;00;00;00;00\r\n' ;;
      esac
    done
  } >"$1"
}

# A text memory file $1 with text $2 in slot 0 and $3 in slot 50 (bytes as printf writes them), the rest empty:
# 0x0D, then each slot followed by 0x0D.
write_first_and_last_text() {
  {
    printf '\r'
    printf '%b\r' "$2"
    for _ in $(seq 1 49); do printf '\r'; done
    printf '%b\r' "$3"
  } >"$1"
}

# Shared by the end-to-end scripts: a work folder removed at the end, failure counting, and emulators on
# pseudo-terminals that are stopped at the end. Source it after setting `emu`.
set -uo pipefail
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the emulator with the given options; sets $device, $emu_pid and $emu_out (its standard output).
start_emulator() {
  emu_out="$work/emu.$RANDOM"
  "$emu" "$@" >"$emu_out" 2>"$emu_out.err" &
  pids+=($!)
  emu_pid=$!
  for _ in $(seq 100); do [ -s "$emu_out" ] && break; sleep 0.05; done
  device=$(head -n 1 "$emu_out")
  [ -n "$device" ] || { echo "emulator did not start: $(cat "$emu_out.err")"; exit 1; }
}

# Runs the command until it succeeds, for up to about three seconds: the emulator stores and reports a little
# after the program has sent its last byte.
eventually() {
  for _ in $(seq 30); do "$@" && return 0; sleep 0.1; done
  return 1
}

#!/usr/bin/env bash
# End to end: a lumivox-cli killed during a full read leaves the sign sending the rest of its answer; the next
# command, started while those bytes still arrive, must succeed all the same.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"

data="$work/data"
mkdir -p "$data"
start_emulator --memory "$work/sign.img"
cli() { "$cli" --quiet --data-dir "$data" --device "$device" "$@"; }
# Bytes a trace shows received: its "PC<" lines and their continuation lines of 16 bytes each.
lines_received() { if [ -f "$1" ]; then grep -c 'PC<\|^ \{10,\}[0-9A-F][0-9A-F] ' "$1"; else echo 0; fi; }

# Some texts on the sign, and what a fetch brings back on a quiet line.
{
  printf '\r'
  for s in $(seq 0 50); do printf 'Text %d im Speicher\r' "$s"; done
} >"$work/sent.tsp"
cli send-texts "$work/sent.tsp" 2>"$work/err" || fail "send-texts: $(cat "$work/err")"
cli fetch-texts "$work/reference.tsp" 2>"$work/err" || fail "fetch-texts on a quiet line: $(cat "$work/err")"

# A fetch-texts is killed once its trace shows the read's answer flowing (more than 1,000 of its 7,427 bytes,
# about 0.6 s of the 4.3 s it lasts), so the sign goes on sending the rest.
interrupt_full_read() {
  rm -f "$work/killed.trace"
  "$cli" --quiet --data-dir "$data" --device "$device" --trace "$work/killed.trace" \
    fetch-texts "$work/killed.tsp" 2>/dev/null &
  local reader=$!
  for _ in $(seq 200); do
    [ "$(lines_received "$work/killed.trace")" -gt 64 ] && break
    sleep 0.05
  done
  kill -KILL "$reader"
  wait "$reader" 2>/dev/null
  [ "$(lines_received "$work/killed.trace")" -lt 460 ] ||
    fail "the read had ended before the kill: $(tail -n 3 "$work/killed.trace")"
}

# The next commands start at once, while the rest of the read is still on its way.
interrupt_full_read
cli --trace "$work/next.trace" fetch-texts "$work/next.tsp" 2>"$work/err" ||
  fail "fetch-texts after an interrupted read: $(cat "$work/err")"
cmp -s "$work/next.tsp" "$work/reference.tsp" || fail "fetch-texts after an interrupted read brought other texts"
# The rest of the earlier answer came to this command and was thrown away before it was woken.
[ "$(lines_received "$work/next.trace")" -gt 500 ] ||
  fail "the earlier read had ended before the next command: $(head -n 20 "$work/next.trace")"

interrupt_full_read
out=$("$cli" --data-dir "$data" --device "$device" status --json 2>"$work/err") ||
  fail "status after an interrupted read: $(cat "$work/err")"
echo "$out" | grep -q '"columns": 80' || fail "status after an interrupted read: $out"

interrupt_full_read
cli set-time 2>"$work/err" || fail "set-time after an interrupted read: $(cat "$work/err")"
echo "ok"

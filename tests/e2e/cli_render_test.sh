#!/usr/bin/env bash
# End to end: lumivox-cli render plays a text of several effects into a GIF and a folder of PNG frames.
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Slot 0: shoot-in, wipe, effect star, trickle, unfold and close, each with its text.
{
  printf '\r\x04Hallo\x1cLumivox\x07Stern\x11Rieseln\x13Entfalten\x02Ende\r'
  for _ in $(seq 1 50); do printf '\r'; done
} >"$work/show.tsp"

out=$("$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 0 --out "$work/show.gif" 2>&1)
rc=$?
[ $rc -eq 0 ] || fail "render to GIF exit $rc: $out"
[ "$(head -c 6 "$work/show.gif")" = "GIF89a" ] || fail "no GIF written"

"$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 0 --out "$work/frames" --columns 95 --size 1 >/dev/null 2>&1 ||
  fail "render to PNG frames exit $?"
count=$(find "$work/frames" -name '*.png' | wc -l)
[ "$count" -gt 100 ] || fail "only $count frames"
[ "$(head -c 4 "$work/frames/$(ls "$work/frames" | head -n 1)" | tail -c 3)" = "PNG" ] || fail "frames are no PNG files"

# Usage and file errors.
"$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 51 --out "$work/x.gif" >/dev/null 2>&1
[ $? -eq 2 ] || fail "slot 51 not refused"
"$cli" --data-dir "$work/data" render "$work/missing.tsp" --slot 0 --out "$work/x.gif" >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing file not refused"
"$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 0 >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing --out not refused"
# An empty slot plays nothing: the run fails and writes nothing, nor claims to.
out=$("$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 7 --out "$work/empty.gif" 2>"$work/empty.err")
[ $? -eq 1 ] || fail "empty slot exit"
[ ! -e "$work/empty.gif" ] || fail "empty slot wrote $(stat -c %s "$work/empty.gif") bytes"
[ -z "$out" ] || fail "empty slot reported: $out"
grep -q "Der Textspeicher 7 ist leer" "$work/empty.err" || fail "empty slot message: $(cat "$work/empty.err")"
"$cli" --data-dir "$work/data" render "$work/show.tsp" --slot 7 --out "$work/empty-frames" >/dev/null 2>&1
[ $? -eq 1 ] || fail "empty slot to a folder exit"
[ ! -e "$work/empty-frames" ] || fail "empty slot made a folder of pictures"

[ $failures -eq 0 ] && echo "all render checks passed"
exit $((failures > 0))

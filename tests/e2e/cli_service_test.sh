#!/usr/bin/env bash
# End to end: graphics, timers, clock, active text memory, column count and reset through lumivox-cli against
# lumivox-emu on a pseudo-terminal.
cli=$1
emu=$2
graphic_set=$3
source "$(dirname "$0")/e2e_lib.sh"

# Bytes [from, from+count) of a file in hex.
bytes_of() { tail -c +$(($2 + 1)) "$1" 2>/dev/null | head -c "$3" | od -An -tx1 -v | tr -d ' \n'; }
# True when bytes [from, from+count) of a file are the given hex.
bytes_are() { [ "$(bytes_of "$1" "$2" "$3")" = "$4" ]; }

data="$work/data"
mkdir -p "$data"
start_emulator --columns 95 --memory "$work/sign.img" --busy-ms 100
cli() { "$cli" --data-dir "$data" --device "$device" "$@"; }
status_shows() { cli status --json | grep -q "$1"; }

# Graphics: the reference set goes out and comes back.
cli send-graphics "$graphic_set" >"$work/out" 2>&1 || fail "send-graphics exit $?: $(cat "$work/out")"
grep -q "Grafik wurde übertragen" "$work/out" || fail "send-graphics message: $(cat "$work/out")"
eventually bytes_are "$work/sign.img" 6912 256 "$(bytes_of "$graphic_set" 4 256)" || fail "sign's graphic area"
[ "$(bytes_of "$data/anzeige.dat" 6912 256)" = "$(bytes_of "$graphic_set" 4 256)" ] || fail "anzeige.dat graphic area"
cli fetch-graphics "$work/fetched.dgr" >"$work/out" 2>&1 || fail "fetch-graphics exit $?: $(cat "$work/out")"
[ "$(bytes_of "$work/fetched.dgr" 4 256)" = "$(bytes_of "$graphic_set" 4 256)" ] || fail "fetched graphic set"

# Timers: a table with row 5 "Mo.-Fr." goes out with the sign's column count and comes back.
write_timer_table "$work/timers.tmr"
cp "$work/timers.tmr" "$work/timers.before"
cli send-timers "$work/timers.tmr" >"$work/out" 2>&1 || fail "send-timers exit $?: $(cat "$work/out")"
cmp -s "$work/timers.tmr" "$work/timers.before" || fail "send-timers changed its input"
eventually bytes_are "$work/sign.img" $((7168 + 1 + 7 * 4)) 7 "0509ffff073012" ||
  fail "row 5 on the sign: $(bytes_of "$work/sign.img" $((7168 + 29)) 7)"
eventually bytes_are "$work/sign.img" $((7168 + 226)) 1 "5f" || fail "column count of the status not in the block"
eventually bytes_are "$data/anzeige.dat" 7168 256 "$(bytes_of "$work/sign.img" 7168 256)" || fail "anzeige.dat timers"
cli fetch-timers "$work/fetched.tmr" >"$work/out" 2>&1 || fail "fetch-timers exit $?: $(cat "$work/out")"
grep -q $'^1;Mo.-Fr.;xx;xx;07;30;12\r$' "$work/fetched.tmr" || fail "fetched row 5: $(sed -n 7p "$work/fetched.tmr")"
grep -q $'^1;Mo.;12;24;08;30;05\r$' "$work/fetched.tmr" || fail "fetched row 1"
cli send-timers "$work/fetched.tmr" >/dev/null 2>&1 || fail "sending the fetched table"
cli fetch-timers "$work/again.tmr" >/dev/null 2>&1 || fail "fetching again"
cmp -s "$work/fetched.tmr" "$work/again.tmr" || fail "timer round trip not stable"

# Clock and active text memory.
cli set-time --at "2007-10-16 14:05:09" >"$work/out" 2>&1 || fail "set-time exit $?: $(cat "$work/out")"
grep -q "Datum und Zeit wurde übertragen" "$work/out" || fail "set-time message"
eventually grep -q "Uhr 2007-10-16 14:05:.. Wochentag 2" "$emu_out" || fail "emulator clock: $(tail -n 2 "$emu_out")"
cli activate 5 >"$work/out" 2>&1 || fail "activate exit $?: $(cat "$work/out")"
grep -q "Textspeicher 5 wurde aktiviert !" "$work/out" || fail "activate message: $(cat "$work/out")"
eventually status_shows '"active": 5' || fail "status after activate"

# Column count: refused without the code word, lower case accepted.
cli set-columns 80 --code KROW >"$work/out" 2>&1
[ $? -eq 2 ] || fail "wrong code word exit"
grep -q "Codewort war Falsch!" "$work/out" || fail "wrong code word message"
eventually bytes_are "$work/sign.img" $((7168 + 226)) 1 "5f" || fail "wrong code word changed the sign"
cli set-columns 95 >"$work/out" 2>&1
[ $? -eq 2 ] || fail "missing code word exit"
grep -q "set-columns braucht das Codewort: --code CODEWORT" "$work/out" || fail "missing code word message: $(cat "$work/out")"
grep -q "Falsch" "$work/out" && fail "a code word nobody gave called wrong"
cli set-columns 80 --code krov >"$work/out" 2>&1 || fail "set-columns exit $?: $(cat "$work/out")"
expected_block="$(printf '%0452d' 0)50$(printf '%058d' 0)"
eventually bytes_are "$work/sign.img" 7168 256 "$expected_block" || fail "column-count block on the sign"
[ "$(bytes_of "$data/anzeige.dat" 7168 256)" = "$expected_block" ] || fail "column-count block in anzeige.dat"
eventually status_shows '"columns": 80' || fail "status after set-columns"
cli set-columns 300 --code KROV >/dev/null 2>&1
[ $? -eq 2 ] || fail "column count 300 exit"

# Reset only with --yes.
cli reset >/dev/null 2>&1
[ $? -eq 2 ] || fail "reset without --yes exit"
cli reset --yes >"$work/out" 2>&1 || fail "reset exit $?: $(cat "$work/out")"
eventually status_shows '"active": 0' || fail "status after reset"

# Usage errors.
for words in "activate 51" "activate x" "set-time --at 2007-02-30_10:00:00" "send-timers" "fetch-graphics a b"; do
  # shellcheck disable=SC2086
  cli $words >/dev/null 2>&1
  [ $? -eq 2 ] || fail "usage error not refused: $words"
done
printf 'keine Timer\r\n' >"$work/bad.tmr"
cli send-timers "$work/bad.tmr" >"$work/out" 2>&1
[ $? -eq 2 ] || fail "bad timer file exit"
grep -q "ist keine Timertabelle" "$work/out" || fail "bad timer file message: $(cat "$work/out")"

# A silent sign: exit 1 with the link's message, anzeige.dat untouched.
stop_emulator
cp "$data/anzeige.dat" "$work/image.before"
start_emulator --fault silence,persistent
for words in "set-time" "activate 3" "set-columns 80 --code KROV" "send-graphics $graphic_set" \
             "send-timers $work/timers.tmr" "reset --yes"; do
  # shellcheck disable=SC2086
  err=$(cli $words 2>&1 >/dev/null)
  rc=$?
  [ $rc -eq 1 ] || fail "silent sign, $words: exit $rc"
  echo "$err" | grep -q "Fehler in der Datenübertragung" || fail "silent sign, $words: $err"
done
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "failures changed anzeige.dat"

echo "all display command checks passed"

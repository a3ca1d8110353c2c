#!/usr/bin/env bash
# End to end: with --json every command of lumivox-cli prints exactly one JSON object on standard output, on
# success and on failure; messages and progress stay on standard error; an error names where it was tried.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"
data="$work/data"
mkdir -p "$data"
texts="$work/texte.tsp"
"$cli" --quiet set-text "$texts" --slot 0 'Guten Tag {G}01' || fail "set-text"

start_emulator --memory "$work/sign.img" --text-busy-ms 300
cli() { "$cli" --data-dir "$data" --device "$device" "$@"; }

# Runs lumivox-cli with --json and the given words; sets $out (standard output), $err and $rc.
run_json() {
  out=$("$cli" --json "$@" 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  json_object "$out"
}

# Each command: its exit status and the fields it reports.
run_json --data-dir "$data" --device "$device" send-texts "$texts" --verify
[ $rc -eq 0 ] || fail "send-texts exit $rc: $err"
[ "$(json_value "$out" ok)" = true ] && [ "$(json_value "$out" command)" = '"send-texts"' ] &&
  [ "$(json_value "$out" device)" = "\"$device\"" ] && [ "$(json_value "$out" port)" = null ] &&
  [ "$(json_value "$out" bytes)" = 6912 ] && [ "$(json_value "$out" verify)" = '"passed"' ] &&
  [ "$(json_value "$out" file)" = "\"$texts\"" ] || fail "send-texts object: $out"
echo "$err" | grep -q "Gegenprobe bestanden" || fail "the confirmation goes to standard error: $err"

run_json --data-dir "$data" --device "$device" fetch-texts "$work/zurueck.tsp"
[ $rc -eq 0 ] && [ "$(json_value "$out" bytes)" = 7424 ] && [ "$(json_value "$out" file)" = "\"$work/zurueck.tsp\"" ] ||
  fail "fetch-texts exit $rc: $out $err"
cmp -s "$texts" "$work/zurueck.tsp" || fail "fetched texts differ from the sent ones"
json_value "$out" seconds | grep -qE '^[0-9]+\.[0-9]+$' || fail "seconds: $out"

run_json --data-dir "$data" --device "$device" status
[ $rc -eq 0 ] && [ "$(json_value "$out" columns)" = 80 ] && [ "$(json_value "$out" firmware)" = 25 ] ||
  fail "status: $out $err"
run_json --data-dir "$data" --device "$device" search
[ $rc -eq 0 ] && [ "$(json_value "$out" columns)" = 80 ] || fail "search: $out $err"

run_json --data-dir "$data" render "$texts" --slot 0 --out "$work/a.gif"
[ $rc -eq 0 ] && [ "$(json_value "$out" file)" = "\"$work/a.gif\"" ] && [ -s "$work/a.gif" ] ||
  fail "render: $out $err"
json_value "$out" frames | grep -qE '^[1-9][0-9]*$' || fail "render frames: $out"
run_json --data-dir "$data" render "$texts" --slot 7 --out "$work/empty.gif"
[ $rc -eq 1 ] && [ "$(json_value "$out" ok)" = false ] && [ ! -e "$work/empty.gif" ] || fail "empty slot: $out"

run_json show-texts "$texts"
[ "$(json_value "$out" texts)" = '[{"slot": 0, "text": "Guten Tag {G}01"}]' ] || fail "show-texts: $out"

# --progress shows the progress of a fetch on standard error; the object stays alone on standard output.
run_json --progress --data-dir "$data" --device "$device" fetch-timers "$work/timer.tim"
[ $rc -eq 0 ] && echo "$err" | grep -q "Timer aus Anzeige laden" && echo "$err" | grep -q "100 %" ||
  fail "fetch-timers progress: $out $err"

# Failures: one object with the error's name, the message naming the device and no COM number.
stop_emulator
start_emulator --fault silence,persistent
run_json --data-dir "$data" --device "$device" fetch-texts "$work/nie.tsp"
[ $rc -eq 1 ] && [ "$(json_value "$out" error)" = '"no-answer"' ] || fail "silent sign: $out"
[ "$err" = "lumivox-cli: $device: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)" ] ||
  fail "silent sign's message: $err"

run_json --data-dir "$data" --device /nonexistent status
[ $rc -eq 1 ] && [ "$(json_value "$out" error)" = '"port-not-open"' ] || fail "missing device: $rc $out"
echo "$err" | grep -qF "/nonexistent" || fail "missing device not named: $err"
! echo "$err$out" | grep -q "COM 1\|ports.map" || fail "a device given by its path has no COM number or map: $err $out"

run_json --data-dir "$data" --device "$device" --baud
[ $rc -eq 2 ] && [ "$(json_value "$out" error)" = '"usage"' ] || fail "usage error: $rc $out"
run_json --data-dir "$data" --device "$device" --device /dev/null render "$texts" --slot 0 --out "$work/b.gif"
[ $rc -eq 2 ] && [ "$(json_value "$out" error)" = '"usage"' ] || fail "render on several signs: $rc $out"
run_json --data-dir "$data" --device "$device" set-columns 95 --code falsch
[ $rc -eq 2 ] && [ "$(json_value "$out" error)" = '"wrong-code-word"' ] &&
  [ "$err" = "lumivox-cli: Codewort war Falsch!" ] || fail "wrong code word: $rc $out $err"

echo "all JSON checks passed"

#!/usr/bin/env bash
# End to end: lumivox-cli against lumivox-emu on a pseudo-terminal.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"

# search --json on the device alone reports the emulator's columns and firmware.
start_emulator --columns 80 --firmware 25
json=$("$cli" --device "$device" search --json)
rc=$?
[ $rc -eq 0 ] || fail "search exit $rc"
echo "$json" | grep -q '"columns": 80' || fail "columns in $json"
echo "$json" | grep -q '"firmware": 25' || fail "firmware in $json"
echo "$json" | grep -q "\"device\": \"$device\"" || fail "device in $json"

# status in words; a sign on other line settings does not understand even parity.
"$cli" --device "$device" status | grep -q "Spalten: 80" || fail "status text"
err=$("$cli" --device "$device" --parity even status 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "status with even parity exit $rc"
# A pseudo-terminal refuses parity outright: then the message says the port cannot be opened so.
echo "$err" | grep -qE "Fehler in der Datenübertragung|lässt sich nicht öffnen: " || fail "status error text: $err"

# The search through the port map of a data directory finds the sign on COM 3 and stores the port. The map
# names nothing outside this test, so the search cannot reach another test's sign or a real port.
data="$work/data"
mkdir -p "$data"
echo "COM1=$work/no-sign" >"$data/ports.map"
start_emulator --columns 95 --firmware 30 --active 7 --com 3 --data-dir "$data"
grep -q "^COM3=$device\$" "$data/ports.map" || fail "port map: $(cat "$data/ports.map")"
out=$("$cli" --data-dir "$data" search --json)
rc=$?
[ $rc -eq 0 ] || fail "map search exit $rc"
echo "$out" | grep -q '"port": 3' || fail "port in $out"
echo "$out" | grep -q '"active": 7' || fail "active in $out"
[ "$(head -c 26 "$data/VA2000.ini" | tail -c 2)" = "3 " ] || fail "record 7 not stored"

# A configuration file that cannot be written (here a folder in its place): the sign is still found and
# shown, the message says the port was not kept, exit 2.
mv "$data/VA2000.ini" "$work/VA2000.ini.kept"
mkdir "$data/VA2000.ini"
err=$("$cli" --data-dir "$data" search 2>&1 >/dev/null)
rc=$?
[ $rc -eq 2 ] || fail "search with an unwritable VA2000.ini exit $rc"
[ "$err" = "lumivox-cli: Die Datei VA2000.ini kann nicht geschrieben werden !" ] || fail "unwritable VA2000.ini: $err"
rmdir "$data/VA2000.ini"
mv "$work/VA2000.ini.kept" "$data/VA2000.ini"
"$cli" --data-dir "$data" status --json | grep -q '"columns": 95' || fail "status through the stored port"

# No sign: the emulator took its entry out of the map; exit 1 with the system's message.
stop_emulator
[ "$(cat "$data/ports.map")" = "COM1=$work/no-sign" ] || fail "port map after the emulator: $(cat "$data/ports.map")"
err=$("$cli" --data-dir "$data" search 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "search without sign exit $rc"
# The error line says it once; what the search set follows.
[ "$err" = $'lumivox-cli: Es wurde keine Anzeige gefunden !\nEs wird eingestellt : Lumivox mit 95 Spalten' ] ||
  fail "message: $err"

# Wrong usage.
"$cli" frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown command"
"$cli" --port 17 status >/dev/null 2>&1; [ $? -eq 2 ] || fail "port 17"
"$cli" --parity mark status >/dev/null 2>&1; [ $? -eq 2 ] || fail "parity mark"
# A device that does not exist: the message says so and points at the adapter and the port map.
err=$("$cli" --device "$work/no-such-adapter" status 2>&1 >/dev/null)
[ $? -eq 1 ] || fail "missing device exit"
echo "$err" | grep -q "gibt es nicht. Ist der Adapter eingesteckt?" || fail "missing device message: $err"
# Refused before the sign is tried: a try without a sign would end with 1.
for words in "status --bogus" "status extra" "search --bogus" "search extra"; do
  # shellcheck disable=SC2086
  "$cli" --data-dir "$data" $words >/dev/null 2>&1; [ $? -eq 2 ] || fail "usage error not refused: $words"
done

echo "all end-to-end checks passed"

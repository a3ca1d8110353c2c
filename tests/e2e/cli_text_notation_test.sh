#!/usr/bin/env bash
# End to end: a text memory file made from nothing with set-text, read back with show-texts, rendered and
# sent to lumivox-emu; refused texts leave the file as it was.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"
data="$work/data"
mkdir -p "$data"
file="$work/neu.tsp"

# Every control code, a graphic character, the German letters in both forms and a byte without a character.
every_code='{A}{B}{C}{D}24.12.26{E}{F}{G}05{H}{I}{J}{K}{L}{M}12:30:00{N}{O}{P}{Q}{R}{S}3{T}{U}5{V}{W}{X}07{Y}{Z}08:15'
letters='Grüße aus Köln {Ä}{ö}{ß}{€} € § {x0A}{xA0}'
"$cli" set-text "$file" --slot 0 "$every_code" >"$work/set.out" 2>&1 || fail "set-text on a new file: $(cat "$work/set.out")"
grep -q "Text 0 gespeichert in $file" "$work/set.out" || fail "set-text confirmation: $(cat "$work/set.out")"
printf '%s\n' "$letters" | "$cli" --quiet set-text "$file" --slot 50 - >"$work/quiet.out" 2>&1 ||
  fail "set-text from standard input: $(cat "$work/quiet.out")"
[ ! -s "$work/quiet.out" ] || fail "quiet set-text spoke: $(cat "$work/quiet.out")"
"$cli" set-text "$file" --slot 3 '{W}Lumivox{P}' >/dev/null || fail "set-text slot 3"

# The file layout: 0x0D, then each slot followed by 0x0D.
expected="$work/expected.tsp"
{
  printf '\r'
  printf '\x00\x01\x02\x0324.12.26\x04\x05\x0605\x07\x08\x09\x10\x11\x1212:30:00\x13\x14\x15\x16\x17\x183\x19\x1a5\x1b\x1c\x1d07\x1e\x1f08:15\r'
  printf '\r\r'
  printf '\x1cLumivox\x15\r'
  for _ in $(seq 4 49); do printf '\r'; done
  printf 'Gr\xfc\xdfe aus K\xf6ln \x5b\x7c\x7e\x89 \x80 \xa7 \x0a\xa0\r'
} >"$expected"
cmp -s "$file" "$expected" || fail "bytes written: $(cmp "$file" "$expected")"

# show-texts names the non-empty slots; each line fed back through set-text gives the same bytes.
shown=$("$cli" show-texts "$file") || fail "show-texts exit $?"
[ "$shown" = "$(printf '00 %s\n03 {W}Lumivox{P}\n50 %s' "$every_code" "$letters")" ] || fail "show-texts: $shown"
[ "$("$cli" show-texts "$file" --slot 50)" = "$letters" ] || fail "show-texts --slot 50"
[ "$("$cli" show-texts "$file" --slot 7)" = "" ] || fail "an empty slot shown as something"
copy="$work/kopie.tsp"
while IFS= read -r line; do
  "$cli" --quiet set-text "$copy" --slot "${line:0:2}" "${line:3}" || fail "copying slot ${line:0:2}"
done <<<"$shown"
cmp -s "$copy" "$file" || fail "round trip through show-texts differs: $(cmp "$copy" "$file")"

# The program's own VA2000.TSP after its first start has 0 bytes: an empty text memory.
: >"$work/VA2000.TSP"
out=$("$cli" show-texts "$work/VA2000.TSP" 2>&1) || fail "show-texts of an empty file: $out"
[ -z "$out" ] || fail "an empty file shows: $out"
"$cli" --quiet set-text "$work/VA2000.TSP" --slot 1 'Hallo' || fail "set-text into an empty file"
cmp -s "$work/VA2000.TSP" <(printf '\r\rHallo\r'; for _ in $(seq 2 50); do printf '\r'; done) ||
  fail "empty file after set-text: $(od -An -c "$work/VA2000.TSP" | head -n 2)"

# Refused texts and calls: exit 2, the position named, the file byte for byte as it was.
cp "$file" "$work/before.tsp"
refused() {
  local slot=$1 text=$2 named=$3 err rc
  err=$("$cli" set-text "$file" --slot "$slot" "$text" 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'${text:0:20}' exit $rc: $err"
  echo "$err" | grep -qF -- "$named" || fail "'${text:0:20}' message: $err"
  cmp -s "$file" "$work/before.tsp" || fail "'${text:0:20}' changed the file"
}
refused 4 'ab{Q5}' "Unbekannter Code {Q5} an Stelle 3"
refused 4 'a~b' "Für „~“ an Stelle 2 hat die Anzeige kein Zeichen"
refused 4 'Ωmega' "Für „Ω“ an Stelle 1 hat die Anzeige kein Zeichen"
refused 4 'offen {B' "„{“ ohne „}“ an Stelle 7"
# Slot 4 is empty: the file's bytes but its first one are in use already, slot 4's separator among them.
refused 4 "$(head -c 7000 /dev/zero | tr '\0' x)" \
  "passt nicht mehr in den Textspeicher (6912 Zeichen), ab Stelle $((6912 - $(stat -c %s "$file") + 2))"
refused 51 'x' "--slot erwartet eine Zahl von 0 bis 50"
err=$("$cli" set-text "$file" 'ohne Nummer' 2>&1); rc=$?
[ $rc -eq 2 ] || fail "set-text without --slot exit $rc: $err"
printf 'zwei\nZeilen\n' | "$cli" set-text "$file" --slot 4 - >/dev/null 2>"$work/lines.err"
[ $? -eq 2 ] || fail "two lines from standard input accepted"
grep -q "Zeilenumbruch an Stelle 5" "$work/lines.err" || fail "two lines message: $(cat "$work/lines.err")"
cmp -s "$file" "$work/before.tsp" || fail "two lines changed the file"
printf 'kein Textspeicher' >"$work/bad.tsp"
cp "$work/bad.tsp" "$work/bad.before"
"$cli" set-text "$work/bad.tsp" --slot 0 'x' >/dev/null 2>"$work/bad.err"
[ $? -eq 2 ] || fail "set-text into a bad file exit"
grep -q "keine Textspeicherdatei" "$work/bad.err" || fail "bad file message: $(cat "$work/bad.err")"
cmp -s "$work/bad.tsp" "$work/bad.before" || fail "set-text overwrote a bad file"
"$cli" show-texts "$work/fehlt.tsp" >/dev/null 2>&1
[ $? -eq 2 ] || fail "show-texts of a missing file"

# The text renders, and reaches the sign as written.
"$cli" --data-dir "$data" render "$file" --slot 3 --out "$work/slot3.gif" >"$work/render.out" 2>&1 ||
  fail "render exit $?: $(cat "$work/render.out")"
[ "$(head -c 6 "$work/slot3.gif")" = "GIF89a" ] || fail "no GIF"
frames=$(grep -o '^[0-9]*' "$work/render.out")
[ "${frames:-0}" -gt 1 ] || fail "render frames: $(cat "$work/render.out")"

start_emulator --memory "$work/sign.img" --text-busy-ms 300
"$cli" --quiet --data-dir "$data" --device "$device" send-texts "$file" 2>"$work/send.err" ||
  fail "send-texts exit $?: $(cat "$work/send.err")"
"$cli" --quiet --data-dir "$data" --device "$device" fetch-texts "$work/fetched.tsp" 2>"$work/fetch.err" ||
  fail "fetch-texts exit $?: $(cat "$work/fetch.err")"
[ "$("$cli" show-texts "$work/fetched.tsp" --slot 3)" = '{W}Lumivox{P}' ] || fail "slot 3 on the sign"

echo "all text notation checks passed"

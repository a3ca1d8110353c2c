#!/usr/bin/env bash
# End to end: send --verify against a good sign, one that stores a changed byte and one whose memory cannot be
# read back; --trace of a full read, and a trace file that cannot be written.
cli=$1
emu=$2
graphic_set=$3
source "$(dirname "$0")/e2e_lib.sh"

sent="$work/sent.tsp"
{
  printf '\r'
  printf 'Heute frische Br\xf6tchen\r'
  for _ in $(seq 1 50); do printf '\r'; done
} >"$sent"
data="$work/data"
mkdir -p "$data"
cli() { "$cli" --data-dir "$data" --device "$device" "$@"; }

# A good sign holds what was sent.
start_emulator --text-busy-ms 300
out=$(cli send-texts "$sent" --verify 2>"$work/err")
rc=$?
[ $rc -eq 0 ] || fail "verified send-texts exit $rc: $(cat "$work/err")"
echo "$out" | grep -qx "Gegenprobe bestanden: die 6912 gesendeten Bytes stehen so in der Anzeige" ||
  fail "send-texts --verify confirmation: $out"
out=$(cli send-graphics "$graphic_set" --verify 2>"$work/err")
rc=$?
[ $rc -eq 0 ] || fail "verified send-graphics exit $rc: $(cat "$work/err")"
echo "$out" | grep -qx "Gegenprobe bestanden: die 256 gesendeten Bytes stehen so in der Anzeige" ||
  fail "send-graphics --verify confirmation: $out"
# The graphic set has no countdown of its own; the check waits one before reading.
grep -q "Sekunden muß nun gewartet werden" "$work/err" || fail "no countdown before the graphic check: $(cat "$work/err")"

# --trace of a full read: the wake answer "O", then the memory, its XOR byte and two bytes more.
cli --trace "$work/trace.txt" fetch-texts "$work/fetched.tsp" >/dev/null 2>"$work/err" ||
  fail "traced fetch-texts exit $?: $(cat "$work/err")"
head -n 1 "$work/trace.txt" | grep -q "^lumivox-cli [0-9.]*, Mitschnitt der Leitung vom 20[0-9-]* [0-9:]*$" ||
  fail "trace header: $(head -n 2 "$work/trace.txt")"
# Bytes of one direction, counted from the hex of the lines after the line that matches `after`.
count_bytes() {
  awk -v dir="$1" -v after="$2" '
    substr($0, 13, 5) == " " dir " " && seen { n += split(substr($0, 18, 47), hex, " ") }
    $0 ~ after { seen = 1 }
    END { print n + 0 }' "$work/trace.txt"
}
received=$(count_bytes "PC<" "^")
[ "$received" -eq 7428 ] || fail "trace shows $received received bytes, not 1 + 7427"
answer=$(count_bytes "PC<" " PC> 53 ")
[ "$answer" -eq 7427 ] || fail "trace shows $answer bytes after the read command, not 7427"
[ "$(count_bytes "PC>" "^")" -eq 2 ] || fail "trace of a read sends other than the wake byte and \"S\": $(grep ' PC> ' "$work/trace.txt")"
grep -q "^ *[0-9]*\.[0-9][0-9][0-9] COM 1 19200,N,8,2 geöffnet$" "$work/trace.txt" || fail "trace lacks the port: $(head -n 5 "$work/trace.txt")"
[ "$(grep -c '^$' "$work/trace.txt")" -eq 2 ] || fail "trace of one read is not the port and one exchange: $(grep -c '^$' "$work/trace.txt") paragraphs"

# A trace file that cannot be written: a usage error, nothing sent.
err=$(cli --trace "$work/no/such/trace.txt" status 2>&1 >/dev/null)
rc=$?
[ $rc -eq 2 ] || fail "unwritable trace exit $rc"
[ "$err" = "lumivox-cli: Die Mitschnittdatei $work/no/such/trace.txt kann nicht geschrieben werden !" ] ||
  fail "unwritable trace message: $err"

# A sign that stores one byte changed: exit 1 naming the address, the byte found and the byte sent.
stop_emulator
start_emulator --text-busy-ms 300 --fault corrupt-store,index=0xA005,value=0x20,persistent
err=$(cli --quiet send-texts "$sent" --verify 2>&1 >"$work/out")
rc=$?
[ $rc -eq 1 ] || fail "verify of a corrupting sign exit $rc: $err"
[ ! -s "$work/out" ] || fail "quiet verify confirmed: $(cat "$work/out")"
# "Heute" begins the text area after its separator; byte 5 is the "e" at its end, stored as "E".
[ "$err" = "lumivox-cli: Gegenprobe fehlgeschlagen: an Adresse 0xA005 steht 0x45 statt 0x65 (1 Byte weicht ab)" ] ||
  fail "verify message: $err"
# Scripts get the difference named.
json=$(cli --quiet --json send-texts "$sent" --verify 2>/dev/null)
json_object "$json"
[ "$(json_value "$json" error)" = '"verify-differs"' ] && [ "$(json_value "$json" address)" = '"0xA005"' ] &&
  [ "$(json_value "$json" verify)" = '"differs"' ] && json_value "$json" message | grep -q "^\"Gegenprobe fehlgeschlagen: an Adresse 0xA005" ||
  fail "verify difference as JSON: $json"

# A read-back that fails: exit 1 with the link's error.
stop_emulator
start_emulator --fault wrong-xor,persistent
err=$(cli send-graphics "$graphic_set" --verify 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "verify with a failing read exit $rc: $err"
echo "$err" | grep -q "Fehler in der Datenübertragung" || fail "failing read message: $err"
echo "$err" | grep -q "Gegenprobe nicht möglich: der Speicher der Anzeige ließ sich nicht lesen" ||
  fail "failing read verify message: $err"

# --verify belongs to the send commands only.
cli fetch-texts "$work/x.tsp" --verify >/dev/null 2>&1
[ $? -eq 2 ] || fail "fetch-texts --verify is not a usage error"

echo "all verify and trace checks passed"

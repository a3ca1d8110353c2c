#!/usr/bin/env bash
# End to end: one lumivox-cli command on several emulated signs at once, each sign in a lumivox-cli of its own.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"

sent="$work/sent.tsp"
write_first_and_last_text "$sent" 'Gr\xfc\xdfe an alle Filialen' 'Slot 50'

# COM 1 to 4 of the data directory's port map, three more signs beside them, and a silent one.
data="$work/data"
other="$work/other"
mkdir -p "$data" "$other"
mapped=()
for n in 1 2 3 4; do
  start_emulator --memory "$work/sign$n.img" --text-busy-ms 300 --com "$n" --data-dir "$data"
  mapped+=("$device")
done
more=()
for n in 5 6 7; do
  start_emulator --memory "$work/sign$n.img" --text-busy-ms 300
  more+=("$device")
done
start_emulator --fault silence,persistent
silent=$device

# Both sends at once, on eight signs: --device and --port mixed, all well; and --json with the silent sign last.
"$cli" --data-dir "$data" --device "${mapped[0]}" --device "${mapped[1]}" --port 3 --port 4 \
  send-texts "$sent" --verify >"$work/all.out" 2>"$work/all.err" &
all=$!
"$cli" --json --data-dir "$other" --device "${more[0]}" --device "${more[1]}" --device "${more[2]}" \
  --device "$silent" send-texts "$sent" --verify >"$work/json.out" 2>"$work/json.err" &
with_silent=$!
wait $all
rc=$?
[ $rc -eq 0 ] || fail "send-texts on four signs exit $rc: $(cat "$work/all.out" "$work/all.err")"
for d in "${mapped[0]}" "${mapped[1]}"; do
  grep -qFx "$d: erledigt" "$work/all.out" || fail "no line for $d: $(cat "$work/all.out")"
done
for n in 3 4; do
  grep -qx "COM $n (.*): erledigt" "$work/all.out" || fail "no line for COM $n: $(cat "$work/all.out")"
done
[ "$(wc -l <"$work/all.out")" -eq 5 ] || fail "four lines and a summary expected: $(cat "$work/all.out")"
[ "$(tail -n 1 "$work/all.out")" = "4 Anzeigen: 4 erledigt" ] || fail "summary: $(tail -n 1 "$work/all.out")"
[ ! -s "$work/all.err" ] || fail "the children's countdowns reached the terminal: $(cat "$work/all.err")"

wait $with_silent
rc=$?
[ $rc -eq 1 ] || fail "send-texts with a silent sign exit $rc: $(cat "$work/json.out" "$work/json.err")"
[ "$(wc -l <"$work/json.out")" -eq 1 ] || fail "--json printed more than the array: $(cat "$work/json.out")"
grep -qx '\[{.*}\]' "$work/json.out" || fail "--json is no array: $(cat "$work/json.out")"
# One object a line, in the order the signs were given.
sed 's/^\[//; s/\]$//; s/},{/}\n{/g' "$work/json.out" >"$work/objects"
[ "$(wc -l <"$work/objects")" -eq 4 ] || fail "four objects expected: $(cat "$work/json.out")"
for i in 0 1 2; do
  object=$(sed -n "$((i + 1))p" "$work/objects")
  [[ $object == *"\"device\":\"${more[$i]}\""* && $object == *'"ok":true'* ]] || fail "object $((i + 1)): $object"
done
object=$(sed -n 4p "$work/objects")
[[ $object == *"\"device\":\"$silent\""* && $object == *'"ok":false'* && $object == *'"error":"no-answer"'* ]] ||
  fail "the silent sign's object: $object"
grep -qFx "$silent: Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)" "$work/json.err" ||
  fail "the silent sign is not named on standard error: $(cat "$work/json.err")"

# Every memory holds the file: the mapped ones read back into one file each, the others against the first.
out=$("$cli" --quiet --data-dir "$data" --all fetch-texts "$work/got-{port}.tsp" 2>&1)
rc=$?
[ $rc -eq 0 ] && [ -z "$out" ] || fail "quiet fetch-texts on all signs exit $rc: $out"
for n in 1 2 3 4; do
  cmp -s "$work/got-COM$n.tsp" "$sent" || fail "COM $n holds other texts than were sent"
done
for n in 5 6 7; do
  cmp -s <(head -c 6912 "$work/sign$n.img") <(head -c 6912 "$work/sign1.img") || fail "sign $n holds other texts"
done

# --all with --json: the mapped ports in their order, each with its status.
out=$("$cli" --json --data-dir "$data" --all status 2>"$work/err")
rc=$?
[ $rc -eq 0 ] || fail "status on all signs exit $rc: $out $(cat "$work/err")"
ports=$(echo "$out" | grep -o '"port":[0-9]*' | tr '\n' ' ')
[ "$ports" = '"port":1 "port":2 "port":3 "port":4 ' ] || fail "ports of --all: $out"
[ "$(echo "$out" | grep -o '"columns":80' | wc -l)" -eq 4 ] || fail "status data of --all: $out"

# The operator's view of a failure: the status lines, the failed sign named in the summary; quiet, only it.
out=$("$cli" --data-dir "$data" --port 2 --device "$silent" status 2>"$work/err")
rc=$?
[ $rc -eq 1 ] || fail "status with a silent sign exit $rc: $out"
echo "$out" | grep -qx "COM 2 (.*): Aktiver Textspeicher: 0, Spalten: 80, Version: 25" || fail "status line: $out"
echo "$out" | grep -qFx "2 Anzeigen: 1 erledigt, 1 fehlgeschlagen ($silent)" || fail "summary with a failure: $out"
out=$("$cli" --quiet --jobs 1 --data-dir "$data" --port 2 --port 3 status 2>&1)
[ $? -eq 0 ] && [ -z "$out" ] || fail "quiet status on well signs spoke: $out"

# Wrong calls: refused before any sign is touched.
refused() {
  local expected=$1
  shift
  err=$("$cli" --data-dir "$data" "$@" 2>&1 >/dev/null)
  local rc=$?
  [ $rc -eq 2 ] || fail "$* exit $rc"
  echo "$err" | grep -qF -- "$expected" || fail "$*: $err"
}
refused "render arbeitet ohne Anzeige" --port 1 --port 2 render "$sent" --slot 0 --out "$work/x.gif"
refused "search sucht die Anzeige selbst" --all search
refused "in dieselbe Datei $work/same.tsp" --port 1 --port 2 fetch-texts "$work/same.tsp"
refused "--all braucht die Schnittstellenliste ports.map" --data-dir "$other" --all status
[ ! -e "$work/same.tsp" ] && [ ! -e "$work/x.gif" ] || fail "a refused call wrote a file"

# SIGTERM during full reads, two at a time of three: the running children end, all three signs are named as not
# finished, nothing is written.
"$cli" --data-dir "$data" --jobs 2 --port 1 --port 2 --port 3 fetch-texts "$work/cut-{port}.tsp" >"$work/cut.out" 2>&1 &
parent=$!
for _ in $(seq 100); do [ "$(pgrep -P $parent | wc -l)" -eq 2 ] && break; sleep 0.05; done
sleep 0.3
children=$(pgrep -P $parent)
[ "$(echo "$children" | wc -w)" -eq 2 ] || fail "two children at a time expected: $children"
kill -TERM $parent
wait $parent
rc=$?
[ $rc -eq 1 ] || fail "interrupted run exit $rc: $(cat "$work/cut.out")"
for child in $children; do ! kill -0 "$child" 2>/dev/null || fail "child $child outlived the run"; done
grep -qx "COM [12] (.*): nicht beendet (abgebrochen)" "$work/cut.out" || fail "interrupted line: $(cat "$work/cut.out")"
grep -qx "COM 3 (.*): nicht begonnen (abgebrochen)" "$work/cut.out" || fail "line of the waiting sign: $(cat "$work/cut.out")"
grep -qFx "3 Anzeigen: 0 erledigt, 3 nicht beendet (COM 1, COM 2, COM 3)" "$work/cut.out" ||
  fail "interrupted summary: $(cat "$work/cut.out")"
ls "$work"/cut-COM*.tsp >/dev/null 2>&1 && fail "an interrupted fetch wrote its file"

echo "all checks on several signs passed"

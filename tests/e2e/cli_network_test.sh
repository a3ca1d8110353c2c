#!/usr/bin/env bash
# End to end over the network: lumivox-cli against lumivox-emu behind ser2net, as RFC 2217 and as raw TCP, with
# the network's failures played by the test relay: a refused connection, a round trip of 20 ms, a server that
# does not negotiate, and a connection that breaks off in the middle of a write and of a read.
cli=$1
emu=$2
relay=$3
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/net_lib.sh"

# Texts, and a graphic set whose rows are all 0xFF: the byte that Telnet doubles must pass both ways unchanged.
sent="$work/sent.tsp"
write_first_and_last_text "$sent" 'Gr\xfc\xdfe aus dem Schaufenster' 'Slot 50 am Ende'
graphics="$work/full.dgr"
{
  printf '\x01\x02\x03\x04'
  for _ in $(seq 32); do printf '\x08\xff\xff\xff\xff\xff\xff\xff'; done
} >"$graphics"
cp "$sent" "$work/sent.before"
data="$work/data"
mkdir -p "$data"

# 1. Both kinds of server in front of the same sign.
start_emulator --memory "$work/sign.img" --busy-ms 50 --text-busy-ms 300
start_ser2net "$device"
for address in "rfc2217://127.0.0.1:$rfc_port" "tcp://127.0.0.1:$raw_port"; do
  out=$("$cli" --data-dir "$data" --device "$address" status 2>&1) || fail "status over $address: $out"
  echo "$out" | grep -qx "Anzeige an $address" || fail "status names the address alone: $out"
  echo "$out" | grep -q "Spalten: 80" || fail "status over $address: $out"

  out=$("$cli" --quiet --data-dir "$data" --device "$address" send-texts "$sent" --verify 2>&1) ||
    fail "send-texts --verify over $address: $out"
  cmp -s <(head -c 6912 "$work/sign.img") <(head -c 6912 "$data/anzeige.dat") || fail "text area over $address"

  rm -f "$data/anzeige.dat" "$work/fetched.tsp"
  out=$("$cli" --quiet --data-dir "$data" --device "$address" fetch-texts "$work/fetched.tsp" 2>&1) ||
    fail "fetch-texts over $address: $out"
  cmp -s "$data/anzeige.dat" "$work/sign.img" || fail "anzeige.dat after a fetch over $address is not the sign's"
  cmp -s "$work/fetched.tsp" "$sent" || fail "texts sent over $address came back changed"

  out=$("$cli" --quiet --data-dir "$data" --device "$address" send-graphics "$graphics" --verify 2>&1) ||
    fail "send-graphics of 0xFF bytes over $address: $out"
  cmp -s <(tail -c +6913 "$work/sign.img" | head -c 256) <(tail -c +5 "$graphics") ||
    fail "the sign's graphic area over $address: $(tail -c +6913 "$work/sign.img" | head -c 16 | od -An -tx1)"
done
cmp -s "$sent" "$work/sent.before" || fail "a send changed its input"

# 2. The search finds the sign behind COM 5 of ports.map and tries nothing the map does not name.
search_dir="$work/search"
mkdir -p "$search_dir"
printf 'COM2=%s\nCOM5=rfc2217://127.0.0.1:%s\n' "$work/no-such-device" "$rfc_port" >"$search_dir/ports.map"
out=$("$cli" --data-dir "$search_dir" search 2>&1) || fail "search: $out"
echo "$out" | grep -qF "Anzeige an COM 5 (rfc2217://127.0.0.1:$rfc_port)" || fail "search result: $out"
out=$("$cli" --data-dir "$search_dir" --json status 2>&1) || fail "status on the stored COM 5: $out"
echo "$out" | grep -qF "\"port\": 5, \"device\": \"rfc2217://127.0.0.1:$rfc_port\"" || fail "status on COM 5: $out"

# 3. Nothing listens: one named failure that names the address; no file changes.
cp "$data/anzeige.dat" "$work/image.before"
closed=$("$relay" --free-port)
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$closed" fetch-texts "$work/never.tsp" 2>"$work/err")
[ $? -eq 1 ] || fail "refused connection exit"
echo "$out" | grep -q '"error": "port-not-open"' || fail "refused connection failure: $out"
echo "$out" | grep -qF "rfc2217://127.0.0.1:$closed" || fail "the message names the address: $out"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "one message: $(cat "$work/err")"
[ ! -e "$work/never.tsp" ] || fail "a refused fetch wrote its file"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "a refused fetch changed anzeige.dat"
printf 'COM5=rfc2217://127.0.0.1:%s\n' "$closed" >"$search_dir/ports.map"
out=$("$cli" --data-dir "$search_dir" search 2>&1)
[ $? -eq 1 ] || fail "search with the server away: $out"
echo "$out" | grep -qF "rfc2217://127.0.0.1:$closed (COM 5) kam nicht zustande" || fail "search names the address: $out"
echo "$out" | grep -q "Es wurde keine Anzeige gefunden" || fail "search message: $out"
# A mistyped address: a wrong command line with --device; from ports.map, a port that does not open.
for bad in "rfc2217://127.0.0.1" "tcp://:4001" "rfc2217://host/path:4001" "tcp://127.0.0.1:70000"; do
  out=$("$cli" --data-dir "$data" --device "$bad" status 2>&1)
  [ $? -eq 2 ] && echo "$out" | grep -q "rfc2217://RECHNER:PORT oder tcp://RECHNER:PORT" || fail "--device $bad: $out"
done
printf 'COM5=rfc2217://127.0.0.1\n' >"$search_dir/ports.map"
out=$("$cli" --json --data-dir "$search_dir" --port 5 status 2>/dev/null)
[ $? -eq 1 ] && echo "$out" | grep -q '"error": "port-not-open"' && echo "$out" | grep -q "Adresse ist ungültig" ||
  fail "a mistyped address in ports.map: $out"

# 4. Line settings travel under RFC 2217 and stay the server's over raw TCP: a sign at 9600 baud answers over
# RFC 2217 only when the program asks for 9600, and over raw TCP (set to 19200 at the server) not at all.
stop_emulator
start_emulator --memory "$work/sign.img" --baud 9600
start_ser2net "$device"
"$cli" --quiet --data-dir "$data" --device "rfc2217://127.0.0.1:$rfc_port" --baud 9600 status >/dev/null 2>&1 ||
  fail "9600 baud over RFC 2217"
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$rfc_port" status 2>/dev/null)
echo "$out" | grep -q '"error": "no-answer"' || fail "19200 baud to a 9600 sign over RFC 2217: $out"
out=$("$cli" --quiet --json --data-dir "$data" --device "tcp://127.0.0.1:$raw_port" --baud 9600 status 2>/dev/null)
echo "$out" | grep -q '"error": "no-answer"' || fail "raw TCP took the program's settings: $out"
# Four data bits: the server does not take them, and the port does not open.
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$rfc_port" --data-bits 4 status 2>/dev/null)
echo "$out" | grep -q '"error": "port-not-open"' || fail "four data bits: $out"
echo "$out" | grep -qF "Die Verbindung zu rfc2217://127.0.0.1:$rfc_port kam nicht zustande" &&
  echo "$out" | grep -q "19200,N,4,2" ||
  fail "four data bits named: $out"

# 5. A round trip of 20 ms (10 ms each way at the relay): every exchange still succeeds.
stop_emulator
start_emulator --memory "$work/sign.img" --busy-ms 50 --text-busy-ms 300
start_ser2net "$device"
for target in "rfc2217 $rfc_port" "tcp $raw_port"; do
  set -- $target
  start_relay "$2" --delay-ms 10
  address="$1://127.0.0.1:$relay_port"
  out=$("$cli" --quiet --data-dir "$data" --device "$address" send-texts "$sent" --verify 2>&1) ||
    fail "send-texts --verify over $address with 20 ms: $out"
  out=$("$cli" --quiet --data-dir "$data" --device "$address" fetch-texts "$work/slow.tsp" 2>&1) ||
    fail "fetch-texts over $address with 20 ms: $out"
  cmp -s "$work/slow.tsp" "$sent" || fail "texts over $address with 20 ms"
  "$cli" --quiet --data-dir "$data" --device "$address" status >/dev/null || fail "status over $address with 20 ms"
  stop_relay
done

# 6. A server that takes the connection but does not negotiate within 3 s.
start_relay "$rfc_port" --delay-ms 4000
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$relay_port" status 2>/dev/null)
echo "$out" | grep -q '"error": "port-not-open"' && echo "$out" | grep -q "binnen 3 Sekunden" ||
  fail "a server that does not negotiate: $out"
stop_relay

# 7. The connection breaks off in the middle of a read, then of a write: line-gone, and every file as before.
cp "$data/anzeige.dat" "$work/image.before"
printf 'alt\r\n' >"$work/old.tsp"
start_relay "$rfc_port" --cut-down-after 3000
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$relay_port" fetch-texts "$work/old.tsp" 2>/dev/null)
[ $? -eq 1 ] && echo "$out" | grep -q '"error": "line-gone"' || fail "connection gone mid-read: $out"
[ "$(cat "$work/old.tsp")" = $'alt\r' ] || fail "a broken read replaced the old file"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "a broken read changed anzeige.dat"
stop_relay
eventually "$cli" --quiet --data-dir "$data" --device "rfc2217://127.0.0.1:$rfc_port" status >/dev/null ||
  fail "the sign did not recover"

start_relay "$rfc_port" --cut-up-after 3000
printf '\rNeu\r' >"$work/other.tsp"
for _ in $(seq 50); do printf '\r'; done >>"$work/other.tsp"
out=$("$cli" --quiet --json --data-dir "$data" --device "rfc2217://127.0.0.1:$relay_port" send-texts "$work/other.tsp" 2>/dev/null)
[ $? -eq 1 ] && echo "$out" | grep -q '"error": "line-gone"' || fail "connection gone mid-write: $out"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "a broken write changed anzeige.dat"

echo "all network checks passed"

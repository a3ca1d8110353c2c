#!/usr/bin/env bash
# End to end: send-texts and fetch-texts of lumivox-cli against lumivox-emu on a pseudo-terminal.
cli=$1
emu=$2
source "$(dirname "$0")/e2e_lib.sh"

# A text memory file: 0x0D, then each slot followed by 0x0D; German letters in Windows-1252 (ä ö ü ß Ä).
sent="$work/sent.tsp"
{
  printf '\r'
  printf 'Gr\xfc\xdfe aus K\xf6ln\r'
  printf '\r'
  printf '\xe4\xc4 x\r'
  for _ in $(seq 3 49); do printf '\r'; done
  printf 'Slot 50 am Ende\r'
} >"$sent"
cp "$sent" "$work/sent.before"

data="$work/data"
mkdir -p "$data"
start_emulator --memory "$work/sign.img" --text-busy-ms 300
# --progress shows the progress on standard error, which here is no terminal.
out=$("$cli" --progress --data-dir "$data" --device "$device" send-texts "$sent" 2>"$work/send.err")
rc=$?
[ $rc -eq 0 ] || fail "send-texts exit $rc: $(cat "$work/send.err")"
[ -z "$out" ] || fail "send-texts wrote on standard output: $out"
grep -q "Texte zur Anzeige übertragen" "$work/send.err" || fail "send progress caption: $(cat "$work/send.err")"
grep -q "100 %" "$work/send.err" || fail "send progress end: $(cat "$work/send.err")"
grep -q "Textspeicher wurde übertragen" "$work/send.err" || fail "send message: $(cat "$work/send.err")"
grep -q "Sekunden muß nun gewartet werden" "$work/send.err" || fail "no countdown: $(cat "$work/send.err")"
cmp -s "$sent" "$work/sent.before" || fail "send-texts changed its input"
# --quiet: a cron job's storing command says nothing when all is well.
"$cli" --quiet --data-dir "$data" --device "$device" send-texts "$sent" >"$work/quiet.out" 2>"$work/quiet.err"
rc=$?
[ $rc -eq 0 ] || fail "quiet send-texts exit $rc: $(cat "$work/quiet.err")"
[ ! -s "$work/quiet.out" ] && [ ! -s "$work/quiet.err" ] || fail "quiet send-texts spoke: $(cat "$work/quiet.out" "$work/quiet.err")"
# The text area of anzeige.dat is what the sign holds.
cmp -s <(head -c 6912 "$data/anzeige.dat") <(head -c 6912 "$work/sign.img") || fail "anzeige.dat differs from the sign"
# ä and Ä go out in the display's form.
[ "$(head -c 21 "$work/sign.img" | tail -c 4 | od -An -tx1 | tr -d ' ')" = "7b5b2078" ] ||
  fail "display bytes of slot 2: $(head -c 21 "$work/sign.img" | tail -c 4 | od -An -tx1)"

rm -f "$data/anzeige.dat"
fetched="$work/fetched.tsp"
out=$("$cli" --data-dir "$data" --device "$device" fetch-texts "$fetched" 2>"$work/fetch.err")
rc=$?
[ $rc -eq 0 ] || fail "fetch-texts exit $rc: $(cat "$work/fetch.err")"
# Without a terminal and without --progress: no progress at all, only what was done.
[ "$out" = "Texte gespeichert in $fetched" ] || fail "fetch-texts output: $out"
! grep -q "Textpeicher holen\|%" "$work/fetch.err" || fail "progress where nobody watches: $(cat "$work/fetch.err")"
cmp -s "$fetched" "$sent" || fail "fetched texts differ: $(od -c "$fetched" | head -5)"
cmp -s "$data/anzeige.dat" "$work/sign.img" || fail "anzeige.dat after fetch is not the sign's memory"
[ -f "$data/Texte.dte" ] || fail "Texte.dte not written"

# A silent sign: exit 1 after the wake waits, the error on standard error, nothing changed.
stop_emulator
cp "$data/anzeige.dat" "$work/image.before"
start_emulator --fault silence,persistent
err=$("$cli" --data-dir "$data" --device "$device" send-texts "$sent" 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "silent send exit $rc"
echo "$err" | grep -q "Fehler in der Datenübertragung" || fail "silent send message: $err"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "failed send changed anzeige.dat"
cmp -s "$sent" "$work/sent.before" || fail "failed send changed its input"
err=$("$cli" --data-dir "$data" --device "$device" fetch-texts "$work/never.tsp" 2>&1 >/dev/null)
rc=$?
[ $rc -eq 1 ] || fail "silent fetch exit $rc"
[ ! -e "$work/never.tsp" ] || fail "failed fetch wrote its file"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "failed fetch changed anzeige.dat"

# A sign that does not echo the block go-ahead.
stop_emulator
start_emulator --fault missing-block-echo,skip=3
"$cli" --data-dir "$data" --device "$device" send-texts "$sent" >/dev/null 2>&1
rc=$?
[ $rc -eq 1 ] || fail "missing block echo exit $rc"
cmp -s "$data/anzeige.dat" "$work/image.before" || fail "send with a lost block changed anzeige.dat"

# File and usage errors: exit 2, nothing sent.
printf 'kein Textspeicher' >"$work/bad.tsp"
err=$("$cli" --data-dir "$data" --device "$device" send-texts "$work/bad.tsp" 2>&1 >/dev/null)
rc=$?
[ $rc -eq 2 ] || fail "bad file exit $rc"
echo "$err" | grep -q "keine Textspeicherdatei" || fail "bad file message: $err"
"$cli" --data-dir "$data" --device "$device" send-texts "$work/missing.tsp" >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing file exit"
"$cli" --data-dir "$data" --device "$device" send-texts >/dev/null 2>&1
[ $? -eq 2 ] || fail "send-texts without file exit"
"$cli" --data-dir "$data" --device "$device" fetch-texts a.tsp b.tsp >/dev/null 2>&1
[ $? -eq 2 ] || fail "fetch-texts with two files exit"

echo "all text transfer checks passed"

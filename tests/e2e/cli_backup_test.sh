#!/usr/bin/env bash
# End to end: backup of one emulated sign, restore to a second with --verify, show-backup, and the refusals:
# a backup with one byte changed and a sign with other columns, neither of which puts a write on the line.
cli=$1
emu=$2
graphic_set=$3
source "$(dirname "$0")/e2e_lib.sh"

# Bytes [from, from+count) of a file in hex.
bytes_of() { tail -c +$(($2 + 1)) "$1" 2>/dev/null | head -c "$3" | od -An -tx1 -v | tr -d ' \n'; }
same_area() { [ "$(bytes_of "$1" "$3" "$4")" = "$(bytes_of "$2" "$3" "$4")" ]; }
# The three areas of a sign's memory: texts, graphic set, timer block.
same_memory() { same_area "$1" "$2" 0 6912 && same_area "$1" "$2" 6912 256 && same_area "$1" "$2" 7168 256; }
# Lines of a trace that put bytes on the line, and those of them other than the status query.
sent_in() { grep -E '^ *[0-9]+\.[0-9]{3} PC> ' "$1"; }
writes_in() { sent_in "$1" | grep -Ev ' PC> A5 ' || true; }

data="$work/data"
mkdir -p "$data"
cli() { "$cli" --data-dir "$data" --device "$device" "$@"; }

# Sign A: two texts, the reference graphic set and two active timers.
{
  printf '\rMorgens frische Br\xf6tchen\r'
  for _ in $(seq 1 49); do printf '\r'; done
  printf 'Feierabend\r'
} >"$work/week.tsp"
write_timer_table "$work/timers.tmr"
start_emulator --columns 95 --firmware 25 --memory "$work/a.img" --busy-ms 100 --text-busy-ms 300
cli --quiet send-texts "$work/week.tsp" || fail "send-texts to A exit $?"
cli --quiet send-graphics "$graphic_set" || fail "send-graphics to A exit $?"
sleep 0.3
cli --quiet send-timers "$work/timers.tmr" || fail "send-timers to A exit $?"
sleep 0.3

out=$(cli backup "$work/a.lvb" 2>"$work/err") || fail "backup exit $?: $(cat "$work/err")"
echo "$out" | grep -qx "Sicherung gespeichert in $work/a.lvb" || fail "backup confirmation: $out"
[ "$(stat -c %s "$work/a.lvb")" -eq 7464 ] || fail "backup size $(stat -c %s "$work/a.lvb")"
[ "$(head -c 8 "$work/a.lvb")" = "LVBACKUP" ] || fail "backup magic"
[ "$(bytes_of "$work/a.lvb" 40 7424)" = "$(bytes_of "$work/a.img" 0 7424)" ] || fail "backup image is not sign A's memory"
[ "$(bytes_of "$data/anzeige.dat" 0 7424)" = "$(bytes_of "$work/a.img" 0 7424)" ] || fail "backup did not update anzeige.dat"

# What it holds, without a sign.
shown=$("$cli" --data-dir "$data" show-backup "$work/a.lvb") || fail "show-backup exit $?"
for line in "Version: 25" "Spalten: 95" "Aktiver Textspeicher: 0" "Texte: 2 von 51 belegt" \
            "Timer: 2 von 32 gesetzt, Timerblock ein"; do
  echo "$shown" | grep -qx "$line" || fail "show-backup lacks \"$line\": $shown"
done
echo "$shown" | grep -Eqx 'Sicherung vom 20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \(Format 1\)' ||
  fail "show-backup date line: $shown"
echo "$shown" | grep -Eqx 'Grafik: [1-9][0-9]* von 32 Zeichen gezeichnet' || fail "show-backup graphics: $shown"
json=$("$cli" --data-dir "$data" --json show-backup "$work/a.lvb") || fail "show-backup --json exit $?"
echo "$json" | grep -Eq '^\{"command": "show-backup", "ok": true, "file": "[^"]*", "format": 1, "date": "[0-9 :-]{19}", "firmware": 25, "columns": 95, "active": 0, "texts": 2, "graphics": true, "graphicCharacters": [0-9]+, "timers": 2, "timerBlock": true, "seconds": [0-9.]+\}$' ||
  fail "show-backup --json: $json"

# Sign B, empty, gets it all back and checks it.
start_emulator --columns 95 --firmware 25 --memory "$work/b.img" --busy-ms 100 --text-busy-ms 300
out=$(cli restore "$work/a.lvb" --verify 2>"$work/err") || fail "restore exit $?: $(cat "$work/err")"
echo "$out" | grep -qx "Zurückgeschrieben aus $work/a.lvb: Texte, Grafik, Timer" || fail "restore confirmation: $out"
echo "$out" | grep -qx "Gegenprobe bestanden: die 7424 gesendeten Bytes stehen so in der Anzeige" ||
  fail "restore --verify confirmation: $out"
eventually same_memory "$work/a.img" "$work/b.img" || fail "B's memory differs from A's"
same_memory "$work/a.img" "$data/anzeige.dat" || fail "restore did not update anzeige.dat"

# A backup with one byte changed is refused before anything goes on the line, and the sign keeps its memory.
cp "$work/b.img" "$work/b.before"
cp "$work/a.lvb" "$work/bad.lvb"
printf '\x58' | dd of="$work/bad.lvb" bs=1 seek=5000 conv=notrunc status=none
cmp -s "$work/a.lvb" "$work/bad.lvb" && fail "the byte was not changed"
err=$(cli --trace "$work/bad.trace" restore "$work/bad.lvb" 2>&1 >/dev/null)
rc=$?
[ $rc -eq 2 ] || fail "corrupted backup exit $rc: $err"
echo "$err" | grep -q "^lumivox-cli: Die Sicherung $work/bad.lvb ist beschädigt: die Prüfsumme stimmt nicht (gespeichert 0x[0-9A-F]\{8\}, berechnet 0x[0-9A-F]\{8\}) !$" ||
  fail "corrupted backup message: $err"
[ -s "$work/bad.trace" ] || fail "no trace of the refused restore"
sent_in "$work/bad.trace" && fail "a corrupted backup put bytes on the line"
sleep 0.5
cmp -s "$work/b.img" "$work/b.before" || fail "a corrupted backup changed the sign"

# A sign with other columns: refused naming both, nothing written; --force writes what --only chooses.
stop_emulator
start_emulator --columns 80 --firmware 25 --memory "$work/c.img" --busy-ms 100 --text-busy-ms 300
err=$(cli --trace "$work/c.trace" restore "$work/a.lvb" 2>&1 >/dev/null)
rc=$?
[ $rc -eq 2 ] || fail "column mismatch exit $rc: $err"
[ "$err" = "lumivox-cli: Die Sicherung stammt von einer Anzeige mit 95 Spalten und Version 25, diese Anzeige hat 80 Spalten und Version 25; mit --force wird sie trotzdem zurückgeschrieben" ] ||
  fail "column mismatch message: $err"
sent_in "$work/c.trace" | grep -q ' PC> A5 ' || fail "the restore did not ask the sign's status: $(cat "$work/c.trace")"
[ -z "$(writes_in "$work/c.trace")" ] || fail "a refused restore wrote: $(writes_in "$work/c.trace")"
[ ! -s "$work/c.img" ] || [ "$(bytes_of "$work/c.img" 0 6912 | tr -d 0)" = "" ] || fail "a refused restore changed the sign"
cli --quiet restore "$work/a.lvb" --force --only texts --verify 2>"$work/err" || fail "forced restore exit $?: $(cat "$work/err")"
eventually same_area "$work/a.img" "$work/c.img" 0 6912 || fail "forced restore: texts differ"
same_area "$work/a.img" "$work/c.img" 6912 256 && fail "--only texts wrote the graphic set too"

# Usage errors.
for words in "restore" "restore $work/a.lvb --only fonts" "restore $work/a.lvb --only texts," "backup" \
             "show-backup"; do
  # shellcheck disable=SC2086
  cli $words >/dev/null 2>&1
  [ $? -eq 2 ] || fail "usage error not refused: $words"
done
err=$("$cli" --data-dir "$data" show-backup "$work/week.tsp" 2>&1)
[ $? -eq 2 ] || fail "show-backup of a text memory file"
[ "$err" = "lumivox-cli: Die Datei $work/week.tsp ist keine Sicherung einer Anzeige !" ] || fail "show-backup of a tsp: $err"

echo "all backup checks passed"

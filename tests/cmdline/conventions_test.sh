#!/usr/bin/env bash
# Help and version answer with 0 and need no display; a usage error ends with 2 and a message, and an
# unknown option or a word too many needs no display either.
set -uo pipefail
program=$1
version=$2
name=$(basename "$program")
fail() { echo "FAIL: $name: $*"; exit 1; }

help=$("$program" --help 2>&1); rc=$?
[ $rc -eq 0 ] || fail "--help exit $rc: $help"
echo "$help" | grep -q -- "--version" || fail "--help does not name --version: $help"

out=$("$program" --version 2>&1); rc=$?
[ $rc -eq 0 ] || fail "--version exit $rc: $out"
[ "$out" = "$name $version" ] || fail "--version says: $out"

out=$("$program" -h 2>&1); rc=$?
[ $rc -eq 0 ] || fail "-h exit $rc: $out"
[ "$out" = "$("$program" --help 2>&1)" ] || fail "-h is not --help: $out"

# A usage error: exit 2 and a message, which names the word refused where one is given.
refused() {
  local words=$1 named=$2 err rc
  # shellcheck disable=SC2086
  err=$("$program" $words 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$words' exit $rc: $err"
  [ -n "$err" ] || fail "'$words' refused without a message"
  echo "$err" | grep -qF -- "$named" || fail "'$words' refused without naming $named: $err"
}

# Options and words are judged before anything needs a display, even after the desktop program's Qt options.
while IFS='|' read -r words named; do
  refused "$words" "$named"
done <<'TABLE'
--bogus|bogus
--bogus=1|bogus
--help --bogus|
--data-dir|data-dir
--version extra|extra
--help extra|extra
-h extra|extra
EXTRA|EXTRA
TABLE
# The two programs that take words say which option takes none.
if [ "$name" != lumivox-emu ]; then
  while IFS='|' read -r words named; do
    refused "$words" "$named"
  done <<'TABLE'
--version extra|--version erwartet keine weiteren Angaben (überzählig: extra)
--help extra|--help erwartet keine weiteren Angaben (überzählig: extra)
-h extra|erwartet keine weiteren Angaben (überzählig: extra)
TABLE
fi
if [ "$name" = lumivox ]; then
  while IFS='|' read -r words named; do
    refused "$words" "$named"
  done <<'TABLE'
-v extra|--version erwartet keine weiteren Angaben (überzählig: extra)
--help-all extra|--help-all erwartet keine weiteren Angaben (überzählig: extra)
-style fusion --version extra|überzählig: extra
-style fusion --bogus|bogus
-x|'x'
TABLE
  out=$("$program" -style fusion --version 2>&1); rc=$?
  if [ $rc -ne 0 ] || [ "$out" != "$name $version" ]; then fail "-style fusion --version exit $rc: $out"; fi
  # The help with Qt's options starts with the program's own, and describes Qt's in German too.
  out=$("$program" --help-all 2>&1); rc=$?
  [ $rc -eq 0 ] || fail "--help-all exit $rc: $out"
  [ "${out:0:${#help}}" = "$help" ] || fail "--help-all does not begin with --help: $out"
  for qt_option in -platform -style -reverse; do
    echo "$out" | grep -q -- "^  $qt_option " || fail "--help-all does not describe $qt_option: $out"
  done
  echo "$out" | grep -q "Displays\|Activates\|QPA plugin" && fail "--help-all has English lines: $out"
  # Qt takes -reverse without a value, so the word after it is the program's, refused once the window system is
  # connected; offscreen stands in for a display.
  QT_QPA_PLATFORM=offscreen refused "-reverse EXTRA" EXTRA
fi
echo "conventions kept"

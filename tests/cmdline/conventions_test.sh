#!/usr/bin/env bash
# Help and version answer with 0 and need no display; a usage error ends with 2 and a message, and an
# unknown option needs no display either.
set -uo pipefail
program=$1
version=$2
name=$(basename "$program")
fail() { echo "FAIL: $name: $*"; exit 1; }

out=$("$program" --help 2>&1); rc=$?
[ $rc -eq 0 ] || fail "--help exit $rc: $out"
echo "$out" | grep -q -- "--version" || fail "--help does not name --version: $out"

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
  echo "$err" | grep -q -- "$named" || fail "'$words' refused without naming $named: $err"
}

# Options are judged before anything needs a display, even after the desktop program's Qt options.
while IFS='|' read -r words named; do
  refused "$words" "$named"
done <<'TABLE'
--bogus|bogus
--bogus=1|bogus
--help --bogus|
--data-dir|data-dir
TABLE
# The desktop program leaves --version and its words to Qt's parser.
[ "$name" = lumivox ] || refused "--version extra" extra
if [ "$name" = lumivox ]; then
  refused "-style fusion --bogus" bogus
  refused "-x" "'x'"
  out=$("$program" -style fusion --version 2>&1); rc=$?
  if [ $rc -ne 0 ] || [ "$out" != "$name $version" ]; then fail "-style fusion --version exit $rc: $out"; fi
fi

# The desktop program creates its window system connection for this one; offscreen stands in for a display.
QT_QPA_PLATFORM=offscreen refused EXTRA EXTRA
echo "conventions kept"

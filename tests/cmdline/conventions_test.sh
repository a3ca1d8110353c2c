#!/usr/bin/env bash
# Help and version answer with 0 and need no display; a usage error ends with 2 and a message.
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

# The desktop program creates its window system connection for these; offscreen stands in for a display.
export QT_QPA_PLATFORM=offscreen
while read -r words; do
  # shellcheck disable=SC2086
  err=$("$program" $words 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$words' exit $rc"
  [ -n "$err" ] || fail "'$words' refused without a message"
done <<'TABLE'
--bogus
--help --bogus
--data-dir
EXTRA
TABLE
echo "conventions kept"

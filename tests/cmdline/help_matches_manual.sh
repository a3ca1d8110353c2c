#!/usr/bin/env bash
# Every option the program's --help names is in its manual page, and the page names no other. Only the part
# before EXIT-STATUS counts: the examples further down also show the options of the other programs.
set -uo pipefail
program=$1
page=$2
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
help=$("$program" --help | options_of)
manual=$(sed -n '1,/^\.SH EXIT/p' "$page" | sed 's/\\-/-/g' | options_of)
[ -n "$help" ] || { echo "FAIL: $program --help names no option"; exit 1; }
if ! diff <(echo "$help") <(echo "$manual"); then
  echo "FAIL: --help of $program (<) and $page (>) differ"
  exit 1
fi
echo "$(echo "$help" | wc -l) options agree"

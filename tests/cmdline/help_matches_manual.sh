#!/usr/bin/env bash
# The program's --help and its manual page say the same things in the same words.
# - Every option named in the help is named in the page and the other way round. Only the part of the page before
#   EXIT-STATUS counts: the examples further down also show the options of the other programs.
# - Every option line of the help has an entry under OPTIONEN with the same spelling and placeholders, and the
#   entry's text begins with the help's description; blanks, line breaks and roff markup do not count. The page
#   may say more after it. No entry is on one side only.
# - No help line is wider than 100 characters, nor a line of --help-all where there is one.
set -uo pipefail
export LC_ALL=C.UTF-8
program=$1
page=$2
widest=100
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

help=$("$program" --help) || { echo "FAIL: $program --help ended with $?"; exit 1; }

options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
named_in_help=$(echo "$help" | options_of)
named_in_page=$(sed -n '1,/^\.SH EXIT/p' "$page" | sed 's/\\-/-/g' | options_of)
[ -n "$named_in_help" ] || { echo "FAIL: $program --help names no option"; exit 1; }
if ! diff <(echo "$named_in_help") <(echo "$named_in_page"); then
  fail "the options named by --help (<) and by $page (>) differ"
fi

all_help=$help
if grep -q -- '--help-all' <<<"$help"; then
  all_help=$("$program" --help-all) || fail "$program --help-all ended with $?"
fi
while IFS= read -r line; do
  [ ${#line} -le $widest ] || fail "help line of ${#line} characters (at most $widest): $line"
done <<<"$all_help"

# Both readers print one line per option entry: the option names, the entry's heading (names and placeholders)
# and its description, separated by tabs, with blanks squeezed.
common_awk='
function squeeze(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }
function names_of(heading,   words, n, i, names) {
  n = split(heading, words, /[ ,]+/)
  names = ""
  for (i = 1; i <= n; ++i) if (words[i] ~ /^--?[a-z]/) names = names (names == "" ? "" : " ") words[i]
  return names
}
function emit() {
  if (heading != "") print names_of(squeeze(heading)) "\t" squeeze(heading) "\t" squeeze(text)
  heading = ""
  text = ""
}'

# Under the heading "Optionen:" an option line starts with two blanks and a dash; its description follows after
# two or more blanks and goes on in the more deeply indented lines below it. A line without indent ends the list.
help_entries() {
  awk "$common_awk"'
    /^[^ ]/ { emit(); in_options = ($0 == "Optionen:"); next }
    !in_options { next }
    /^  -/ {
      emit()
      line = substr($0, 3)
      gap = index(line, "  ")
      if (gap == 0) { heading = line } else { heading = substr(line, 1, gap - 1); text = substr(line, gap) }
      next
    }
    heading != "" && /^    / { text = text " " $0; next }
    { emit() }
    END { emit() }'
}

# The entries of the page's OPTIONEN section: .TP, the heading line (.TQ adds another), then the text up to the
# next entry or paragraph. Font macros and escapes are reduced to their plain text.
page_entries() {
  awk "$common_awk"'
    function unescape(s) {
      gsub(/\\f[BIRP]/, "", s)
      gsub(/\\\(dq/, "\"", s)
      gsub(/\\\(en/, "–", s)
      gsub(/\\-/, "-", s)
      gsub(/\\&/, "", s)
      gsub(/\\e/, "\\", s)
      return s
    }
    # A font macro prints its arguments: .B and .I with blanks between, the alternating ones (.BR, .BI ...)
    # joined; quotes group words into one argument. Other requests print nothing.
    function plain(line,   macro, rest, args, n, i, j, out, joiner) {
      if (line !~ /^\./) return unescape(line)
      macro = line
      sub(/[ \t].*/, "", macro)
      rest = substr(line, length(macro) + 1)
      if (macro ~ /^\.(B|I|SM|SB)$/) joiner = " "
      else if (macro ~ /^\.(BR|BI|IB|IR|RB|RI)$/) joiner = ""
      else return ""
      n = 0
      for (i = 1; i <= length(rest); i = j + 1) {
        if (substr(rest, i, 1) == " ") { j = i; continue }
        args[++n] = ""
        if (substr(rest, i, 1) == "\"") {
          for (j = i + 1; j <= length(rest) && substr(rest, j, 1) != "\""; ++j) args[n] = args[n] substr(rest, j, 1)
        } else {
          for (j = i; j <= length(rest) && substr(rest, j, 1) != " "; ++j) args[n] = args[n] substr(rest, j, 1)
        }
      }
      out = ""
      for (i = 1; i <= n; ++i) out = out (i > 1 ? joiner : "") args[i]
      return unescape(out)
    }
    /^\.SH/ { emit(); in_options = ($0 ~ /^\.SH "?OPTIONEN"?$/); next }
    !in_options { next }
    /^\.TP/ { emit(); wants_heading = 1; next }
    /^\.TQ/ { wants_heading = 1; next }
    wants_heading { heading = heading (heading == "" ? "" : " ") plain($0); wants_heading = 0; next }
    /^\.(PP|P|LP|RS|RE|IP)( |$)/ { emit(); next }
    heading != "" { text = text " " plain($0) }
    END { emit() }' "$page"
}

declare -A page_heading page_text
while IFS=$'\t' read -r names heading text; do
  [ -z "${page_heading[$names]+set}" ] || fail "$names: $page has two entries under OPTIONEN"
  page_heading[$names]=$heading
  page_text[$names]=$text
done < <(page_entries)
[ ${#page_heading[@]} -gt 0 ] || fail "$page has no entries under OPTIONEN"

declare -A in_help
entries=0
while IFS=$'\t' read -r names heading text; do
  entries=$((entries + 1))
  in_help[$names]=1
  if [ -z "${page_heading[$names]+set}" ]; then
    fail "$names: --help lists it, $page has no entry under OPTIONEN"
    continue
  fi
  [ "$heading" = "${page_heading[$names]}" ] ||
    fail "$names: --help writes \"$heading\", $page \"${page_heading[$names]}\""
  if [ -z "$text" ]; then
    fail "$names: --help gives no description"
  elif [[ "${page_text[$names]}" != "$text" && "${page_text[$names]}" != "$text"[^[:alnum:]]* ]]; then
    fail "$names: --help says \"$text\", $page \"${page_text[$names]}\""
  fi
done < <(echo "$help" | help_entries)
[ $entries -gt 0 ] || fail "$program --help has no option lines"
for names in "${!page_heading[@]}"; do
  [ -n "${in_help[$names]+set}" ] || fail "$names: $page has an entry, --help does not list it"
done

[ $failures -eq 0 ] || exit 1
echo "$entries option entries agree"

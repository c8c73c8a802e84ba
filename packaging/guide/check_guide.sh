#!/usr/bin/env bash
# The guide made from README.md's "How to play": every paragraph of it in the Windows README.txt
# (the template's own parts kept, lines within the template's 92 columns) and in the manual
# page's RULES, which renders without a warning, beside KEYS.
#   check_guide.sh <source folder> <the built manual page> <work folder>
set -euo pipefail
source_dir=$1
page=$2
work=$3
mkdir -p "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
section=$(sed -n '/^## How to play$/,/^## /p' "$source_dir/README.md")
mapfile -t headings < <(grep -o '^\*\*[^*]*\.\*\*' <<<"$section" | tr -d '*')
[ ${#headings[@]} -ge 6 ] || fail "README.md's How to play has only ${#headings[@]} headed paragraphs"

text="$work/README.txt"
cmake -DREADME="$source_dir/README.md" -DTEMPLATE="$source_dir/packaging/windows/README.txt" \
  -DOUTPUT="$text" -DFORM=text -P "$source_dir/packaging/guide/make_guide.cmake"
for heading in "${headings[@]}"; do
  grep -q "^$heading " "$text" || fail "README.txt lacks the paragraph \"$heading\""
done
grep -q '@HOW_TO_PLAY@' "$text" && fail "README.txt still holds the template's mark"
for kept in "Where the scores are" "%LOCALAPPDATA%" "Licences"; do
  grep -qF "$kept" "$text" || fail "README.txt lost the template's \"$kept\""
done
grep -qF '"      Leave gamE"' "$text" || fail "a menu line's text lost its spaces"
long=$(LC_ALL=C awk 'length($0) > 92' "$text")
[ -z "$long" ] || fail "README.txt has lines over 92 columns: $long"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
rules=$(sed -n '/^RULES$/,/^KEYS$/p' <<<"$rendered")
[ -n "$rules" ] || fail "the manual page has no RULES section before KEYS"
for heading in "${headings[@]}"; do
  [ "$heading" = "Keyboard." ] && continue  # the keys are the page's KEYS
  grep -qF "${heading%.}" <<<"$rules" || fail "RULES lacks \"${heading%.}\""
done
grep -q "SDL_GAMECONTROLLERCONFIG" <<<"$rules" || fail "RULES lacks the gamepad's mapping variable"
echo "the guide is in README.txt (${#headings[@]} paragraphs) and in the manual page's RULES"

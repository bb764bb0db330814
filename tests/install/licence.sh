#!/usr/bin/env bash
# The installed copyright file states the notice and the licence agreement that the installed
# program shows a new user in its first-run window: licence.sh PREFIX PROBE_PLUGIN_FOLDER
set -euo pipefail
prefix=$1 probes=$2
copyright="$prefix/share/doc/cobaltquill/copyright"
output=$("$(dirname "$0")/run-with-probe.sh" "$prefix/bin/cobaltquill" "$probes")
status=0

# One paragraph a line, whatever the line breaks within a paragraph.
paragraphs() { awk 'NF { line = line (line == "" ? "" : " ") $0; next } { print line; line = "" } END { print line }'; }

notice="Copyright $(sed -n 's/^Copyright: //p' "$copyright")."
grep -qxF "notice: $notice" <<<"$output" ||
  { echo "the program does not show \"$notice\":"; grep '^notice: ' <<<"$output"; status=1; }

shown=$(sed -n 's/^agreement: //p' <<<"$output" | paragraphs)
stated=$(sed -n '/^License: /,/^$/{/^ /p}' "$copyright" | sed 's/^ \.$//; s/^ //' | paragraphs)
[ -n "$shown" ] || { echo "the program shows no agreement"; status=1; }
if [ "$shown" != "$stated" ]; then
  echo "the copyright file's licence differs from the agreement shown (< shown, > stated):"
  diff <(echo "$shown") <(echo "$stated") || true
  status=1
fi
exit $status

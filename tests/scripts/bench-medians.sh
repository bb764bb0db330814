#!/usr/bin/env bash
# Reads the saved benchmark runs of two builds (three runs of the first, two of the second, rows
# and memory notes that only one build has) and checks the table against the one they must give;
# a label without runs is refused.
# bench-medians.sh READER FOLDER
set -euo pipefail
reader=$1 folder=$2
status=0
if ! diff -u "$folder/expected.md" <("$reader" "$folder" before after); then
  echo "the medians differ from $folder/expected.md"
  status=1
fi
if "$reader" "$folder" before after third >/dev/null 2>&1; then
  echo "a third label without runs was not refused"
  status=1
fi
exit $status

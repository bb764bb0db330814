#!/usr/bin/env bash
# Reads saved logs of ctest runs and checks the list of skipped tests they must give: each test
# skipped with its own reason (not one a child it ran gave before it), one skipped without a reason
# or with one of two lines, and no failed test whose output only mentions "Skipped"; a run that
# skipped none gives nothing.
# skipped-tests.sh READER FOLDER
set -euo pipefail
reader=$1 folder=$2
status=0
if ! diff -u "$folder/expected.txt" <("$reader" "$folder/some-skipped.log"); then
  echo "the skipped tests differ from $folder/expected.txt"
  status=1
fi
listed=$("$reader" "$folder/none-skipped.log")
[ -z "$listed" ] || { echo "a run that skipped nothing lists: $listed"; status=1; }
exit $status

#!/usr/bin/env bash
# Lists the tests that ctest's last run skipped, each with the reason it gave (what follows
# GoogleTest's "Skipped" line in its output), read from that run's log: ctest itself names them
# only. Prints nothing when none was skipped.
# skipped-tests.sh LOG (a build folder's Testing/Temporary/LastTest.log)
set -euo pipefail
awk '
  # Each test in turn: its name, its output between "Output:" and "<end of output>", then the
  # verdict, where ctest says why a test counts as skipped.
  !output && /^[0-9]+\/[0-9]+ Testing: / { name = substr($0, index($0, ": ") + 2); reason = ""; taking = 0; next }
  !output && /^Output:$/ { output = 1; next }
  output && /^<end of output>$/ { output = 0; next }
  # The test skipped last in its output (a child may have skipped before it) gives the reason.
  output && /: Skipped$/ { reason = ""; taking = 1; next }
  output && /^\[  SKIPPED \] / { taking = 0; next }
  output && taking { reason = reason == "" ? $0 : reason "\n    " $0; next }
  !output && /^Skip regular expression found in output/ {
    if (!listed++) print "Skipped, and why:"
    sub(/(\n    )+$/, "", reason)
    printf "  %s: %s\n", name, reason == "" ? "(no reason given)" : reason
  }
' "$1"

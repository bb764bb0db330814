#!/usr/bin/env bash
# Qt's own options reach Qt: the installed program, given no display but -platform offscreen,
# starts there, right to left and in the style named, and gets to its first-run window.
# qt-options.sh PREFIX PROBE_PLUGIN_FOLDER
set -euo pipefail
prefix=$1 probes=$2
output=$("$(dirname "$0")/run-with-probe.sh" "$prefix/bin/cobaltquill" "$probes" \
  -platform offscreen -reverse -style Windows)
echo "$output"

status=0
for expected in "qt: platform offscreen, right to left, style windows" \
  'first-run window: licenseBox "License Agreement"' done; do
  grep -qxF -- "$expected" <<<"$output" || { echo "missing: $expected"; status=1; }
done
exit $status

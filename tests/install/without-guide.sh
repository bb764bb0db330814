#!/usr/bin/env bash
# The installed program copied away from its guide says the guide is missing, as it does in a
# build folder without one: without-guide.sh PREFIX PROBE_PLUGIN_FOLDER
set -euo pipefail
prefix=$1 probes=$2
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
mkdir "$alone/bin"
cp "$prefix/bin/cobaltquill" "$alone/bin/"
output=$("$(dirname "$0")/run-with-probe.sh" "$alone/bin/cobaltquill" "$probes")
echo "$output"

status=0
for line in 'message: The "Help" folder is missing! This folder must remain in the same directory as the application.' \
            'help window: "Cobaltquill User Guide" hidden' done; do
  grep -qxF -- "$line" <<<"$output" || { echo "missing: $line"; status=1; }
done
exit $status

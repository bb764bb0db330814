#!/usr/bin/env bash
# The installed program, started by a new user, opens its first-run window, and its Help key
# opens the installed user guide; the window class, desktop file name and window icon it gives
# are the desktop entry's. first-run.sh PREFIX PROBE_PLUGIN_FOLDER
set -euo pipefail
prefix=$1 probes=$2
guide="$prefix/share/cobaltquill/Help"
entry="$prefix/share/applications/com.marovane.cobaltquill.desktop"
output=$("$(dirname "$0")/run-with-probe.sh" "$prefix/bin/cobaltquill" "$probes")
echo "$output"

status=0
expect() {
  grep -qxF -- "$1" <<<"$output" || { echo "missing: $1"; status=1; }
}
expect 'first-run window: licenseBox "License Agreement"'
expect "application: $(sed -n 's/^StartupWMClass=//p' "$entry") $(basename "$entry" .desktop)"
expect 'help window: "Cobaltquill User Guide" shown'
# Every window carries the icon the desktop entry names, in each size installed.
sizes=$(cd "$prefix/share/icons/hicolor" && ls -d */apps/com.marovane.cobaltquill.png | cut -d/ -f1 | sort -n | paste -sd ' ')
for window in first-run main help; do expect "icon of the $window window: $sizes"; done
expect "page: $(sed -n 's:.*<h1>\(.*\)</h1>.*:\1:p' "$guide/001-Introduction.html")"
expect done
entries=$(find "$guide" -mindepth 1 -maxdepth 1 | wc -l)
listed=$(grep -c '^contents: ' <<<"$output" || true)
[ "$listed" -eq "$entries" ] || { echo "the contents list $listed of the guide's $entries entries"; status=1; }
! grep -q '^message: ' <<<"$output" || { echo "a message was shown"; status=1; }
exit $status

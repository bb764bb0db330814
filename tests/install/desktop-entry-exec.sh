#!/usr/bin/env bash
# The desktop entry installed into a prefix starts the program installed there: by its name in
# /usr, by its full path elsewhere, quoted as the Exec key wants where the path needs it; every
# entry passes desktop-file-validate. desktop-entry-exec.sh CMAKE INSTALL_SCRIPT ENTRY
set -euo pipefail
cmake=$1 script=$2 entry=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# prefix, DESTDIR, the Exec value expected
check() {
  local prefix=$1 destdir=$2 expected=$3
  rm -rf "$work/root" && mkdir "$work/root"
  DESTDIR=$destdir "$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" -Ddesktop_entry="$entry" -P "$script" >/dev/null
  local installed="$destdir$prefix/share/applications/$(basename "$entry")"
  local exec
  exec=$(sed -n 's/^Exec=//p' "$installed")
  [ "$exec" = "$expected" ] || { echo "prefix $prefix: Exec=$exec, expected Exec=$expected"; status=1; }
  local warnings
  warnings=$(desktop-file-validate "$installed" 2>&1) || true
  [ -z "$warnings" ] || { echo "prefix $prefix: $warnings"; status=1; }
  [ "$(grep -v '^Exec=' "$installed")" = "$(grep -v '^Exec=' "$entry")" ] ||
    { echo "prefix $prefix: lines other than Exec changed"; status=1; }
}

check /usr "$work/root" 'cobaltquill'
check "$work/root/local" '' "$work/root/local/bin/cobaltquill"
check "$work/root/my programs" '' "\"$work/root/my programs/bin/cobaltquill\""
check "$work/root/50% \"off\" \$x\`y" '' \
  "\"$work/root/50%% \\\\\"off\\\\\" \\\\\$x\\\\\`y/bin/cobaltquill\""
exit $status

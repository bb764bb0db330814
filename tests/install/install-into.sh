#!/usr/bin/env bash
# Installs the build into a fresh prefix, writing nothing in the build folder that a later install
# would have to rewrite: an install with sudo, then one by the build's user, would find root's file
# there. CMake's list of what it installed is written anew, never over the last one.
# install-into.sh CMAKE BUILD_FOLDER PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
manifest="$build/install_manifest.txt"
last="$prefix.last-manifest"
rm -rf "$prefix" "$last"
before=$(mktemp)
trap 'rm -f "$before" "$last"' EXIT
# The last list, held by a second name: rewritten in place, it would change under that name too.
echo "the last install" >"$manifest"
ln "$manifest" "$last"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

status=0
[ "$(cat "$last")" = "the last install" ] || { echo "the install rewrote $manifest in place"; status=1; }
# The tests' own files (ctest's log, the lists of the test programs' cases) are left aside. The
# paths are patterns to find: a folder named "[x]" on the way is escaped to mean itself.
literal() { sed 's/[][*?\\]/\\&/g' <<<"$1"; }
written=$(find "$build" -newer "$before" ! -type d ! -path "$(literal "$prefix")/*" \
  ! -path "$(literal "$build")/Testing/*" ! -name '*_tests.cmake' ! -path "$(literal "$manifest")" \
  ! -path "$(literal "$last")")
[ -z "$written" ] || { echo "the install wrote into the build folder:"; echo "$written"; status=1; }
exit $status

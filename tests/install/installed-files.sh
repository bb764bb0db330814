#!/usr/bin/env bash
# Every installed file is where it belongs, and nothing else is installed (no test, no benchmark,
# nothing only the Debian package needs):
# installed-files.sh PREFIX GUIDE_SOURCE_FOLDER
set -euo pipefail
prefix=$1 guide=$2
id=com.marovane.cobaltquill
status=0

expected=$( {
  echo bin/cobaltquill
  echo share/applications/$id.desktop
  echo share/metainfo/$id.metainfo.xml
  echo share/man/man1/cobaltquill.1.gz
  echo share/doc/cobaltquill/copyright
  echo share/doc/cobaltquill/changelog.gz
  for size in 48 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  (cd "$guide" && find . -type f | sed 's|^\./|share/cobaltquill/Help/|')
} | sort)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") || true
  status=1
fi

[ -x "$prefix/bin/cobaltquill" ] || { echo "bin/cobaltquill is not executable"; status=1; }
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || { echo "$icon: $(file -b "$icon")"; status=1; }
done

# One ID everywhere: the entry names the icon and the program, the metadata the entry. Outside
# /usr the entry names the installed program by its full path.
entry="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry does not name the icon $id"; status=1; }
grep -qxF "Exec=$prefix/bin/cobaltquill" "$entry" ||
  { echo "the desktop entry does not start $prefix/bin/cobaltquill: $(grep '^Exec=' "$entry")"; status=1; }
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || { echo "the metadata has another ID"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "the metadata does not launch the desktop entry"; status=1; }
exit $status

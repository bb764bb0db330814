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

# The Exec value's arguments, one a line, as a desktop reads them: the escapes of a string value
# first (\s \n \t \r \\), then the quoting of Exec (in double quotes, \ escapes " ` $ and \),
# then %% as %.
exec_arguments() {
  local value=$1 text='' argument='' quoted=false started=false at c
  for ((at = 0; at < ${#value}; at++)); do
    c=${value:at:1}
    if [ "$c" = '\' ] && [ $((at + 1)) -lt ${#value} ]; then
      at=$((at + 1))
      case ${value:at:1} in
      s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; '\') c='\' ;;
      *) c="\\${value:at:1}" ;;
      esac
    fi
    text+=$c
  done
  for ((at = 0; at < ${#text}; at++)); do
    c=${text:at:1}
    if $quoted; then
      case $c in
      '"') quoted=false ;;
      '\') at=$((at + 1)) && argument+=${text:at:1} ;;
      *) argument+=$c ;;
      esac
    elif [ "$c" = ' ' ]; then
      ! $started || printf '%s\n' "${argument//%%/%}"
      argument='' started=false
    else
      started=true
      if [ "$c" = '"' ]; then quoted=true; else argument+=$c; fi
    fi
  done
  ! $started || printf '%s\n' "${argument//%%/%}"
}

# One ID everywhere: the entry names the icon and the program, the metadata the entry. Outside
# /usr the entry starts the installed program by its full path, quoted where the path needs it.
entry="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry does not name the icon $id"; status=1; }
exec_value=$(sed -n 's/^Exec=//p' "$entry")
[ "$(exec_arguments "$exec_value")" = "$prefix/bin/cobaltquill" ] ||
  { echo "the desktop entry does not start $prefix/bin/cobaltquill: Exec=$exec_value"; status=1; }
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || { echo "the metadata has another ID"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "the metadata does not launch the desktop entry"; status=1; }
exit $status

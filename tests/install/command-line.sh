#!/usr/bin/env bash
# The installed program answers --help and --version in the terminal and exits, with no display to
# open a window on, and refuses there an option that neither it nor Qt knows and an argument that
# is not an option; Qt's own options beside ours are never read as ours. Started with no display to
# open, it says so in one line with Qt's reason and exits with status 1, not in an abort or a crash:
# eglfs with no DRM device and linuxfb with no framebuffer among them. Its help names the options
# the manual page lists.
# command-line.sh PREFIX VERSION
set -euo pipefail
prefix=$1 version=$2
program="$prefix/bin/cobaltquill"
page="$prefix/share/man/man1/cobaltquill.1.gz"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
fail() { echo "$1"; status=1; }

# Neither a display nor Qt's offscreen platform: without them a window would abort the program.
# Standard error goes to $home/stderr.
answer() {
  env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$program" "$@" 2>"$home/stderr"
}

# The arguments, the exit status, and what the program prints on standard output or on standard
# error (the other stays empty).
check() {
  local line=$1 expected_status=$2 stream=$3 expected=$4
  local arguments answered=0 output errors printed other
  read -ra arguments <<<"$line"
  output=$(answer "${arguments[@]}") || answered=$?
  errors=$(cat "$home/stderr")
  [ "$answered" = "$expected_status" ] || fail "$line ends with status $answered, not $expected_status"
  if [ "$stream" = out ]; then printed=$output other=$errors; else printed=$errors other=$output; fi
  [ "$printed" = "$expected" ] || fail "$line prints on standard $stream: $printed"
  [ -z "$other" ] || fail "$line prints on the other stream: $other"
}

while IFS='|' read -r line expected_status stream expected; do
  check "$line" "$expected_status" "$stream" "$expected"
done <<EOF
--version|0|out|Cobaltquill $version
-v|0|out|Cobaltquill $version
-version|0|out|Cobaltquill $version
-reverse -v|0|out|Cobaltquill $version
-stylesheet=x.qss --version|0|out|Cobaltquill $version
-platform offscreen -style Fusion -qwindowgeometry 640x480 -v|0|out|Cobaltquill $version
--platform offscreen --style=Fusion -session 1 -widgetcount --version|0|out|Cobaltquill $version
--bogus|1|err|Cobaltquill: Unknown option 'bogus'.
-bogus --version|1|err|Cobaltquill: Unknown option 'bogus'.
-rv|1|err|Cobaltquill: Unknown option 'rv'.
-platform=eglfs|1|err|Cobaltquill: Unknown option 'platform=eglfs'.
--platform=offscreen --version|1|err|Cobaltquill: Unknown option 'platform=offscreen'.
-platform|1|err|Cobaltquill: Missing value after '-platform'.
--version=2|1|err|Cobaltquill: Unexpected value after '--version'.
invoice.pdf|1|err|Cobaltquill: Unexpected argument 'invoice.pdf'.
--version invoice.pdf|1|err|Cobaltquill: Unexpected argument 'invoice.pdf'.
-platform offscreen -- -v|1|err|Cobaltquill: Unexpected argument '-v'.
|1|err|Cobaltquill: cannot open a display (could not connect to display)
-platform nowhere|1|err|Cobaltquill: cannot open a display (Could not find the Qt platform plugin "nowhere" in "")
EOF

# Platforms that show on a device of the machine's own: where it has none (a container), there is
# no screen to open. Where it has one, the program would start on it.
if [ ! -e /dev/dri ] && [ ! -e /dev/fb0 ]; then
  while IFS='|' read -r line expected_status stream expected; do
    check "$line" "$expected_status" "$stream" "$expected"
  done <<EOF
-platform eglfs|1|err|Cobaltquill: cannot open a display (Could not find DRM device!)
-platform linuxfb|1|err|Cobaltquill: cannot open a display (Unable to figure out framebuffer device. Specify it manually.)
EOF
fi

for option in --help -h "-style Fusion -h" "-reverse --help"; do
  read -ra arguments <<<"$option"
  output=$(answer "${arguments[@]}") || fail "$option ends with status $?"
  echo "$output"
  head -1 <<<"$output" | grep -qxF "Usage: $program [options]" || fail "$option's usage line: $(head -1 <<<"$output")"
  for listed in -h --help -v --version; do
    grep -qE -- "(^| )$listed(,|$| )" <<<"$output" || fail "$option does not list $listed"
    zcat "$page" | sed 's/\\-/-/g' | grep -qE -- "(^| )$listed( |$|\")" || fail "the manual page does not list $listed"
  done
  ! grep -qE -- "-(reverse|platform|style)" <<<"$output" || fail "$option lists Qt's options"
done
exit $status

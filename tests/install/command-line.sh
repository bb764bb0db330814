#!/usr/bin/env bash
# The installed program answers --help and --version in the terminal and exits, with no display to
# open a window on; its help names the options the manual page lists. command-line.sh PREFIX VERSION
set -euo pipefail
prefix=$1 version=$2
program="$prefix/bin/cobaltquill"
page="$prefix/share/man/man1/cobaltquill.1.gz"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
fail() { echo "$1"; status=1; }

# Neither a display nor Qt's offscreen platform: without them a window would abort the program.
answer() {
  env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$program" "$1" 2>&1
}
for option in --version -v; do
  output=$(answer "$option") || fail "$option ends with status $?"
  [ "$output" = "Cobaltquill $version" ] || fail "$option prints: $output"
done
for option in --help -h; do
  output=$(answer "$option") || fail "$option ends with status $?"
  echo "$output"
  head -1 <<<"$output" | grep -qxF "Usage: $program [options]" || fail "$option's usage line: $(head -1 <<<"$output")"
  for listed in -h --help -v --version; do
    grep -qE -- "(^| )$listed(,|$| )" <<<"$output" || fail "$option does not list $listed"
    zcat "$page" | sed 's/\\-/-/g' | grep -qE -- "(^| )$listed( |$|\")" || fail "the manual page does not list $listed"
  done
done
exit $status

#!/usr/bin/env bash
# Fails when a source file compiles only thanks to a header it does not include itself: compiles
# every source file of a build alone, for syntax only, without the precompiled header and outside
# its unity batch, with the flags the build gives it, and names each file that fails, with the
# compiler's first errors. Give a build that has been built (the headers it generates are read).
#
# scripts/check-units-alone.sh BUILD
set -euo pipefail
[ $# -eq 1 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
build=$(cd "$1" && pwd)
[ -f "$build/compile_commands.json" ] || { echo "$build has no compile_commands.json: configure and build it first" >&2; exit 2; }
# The checkout the build was configured from: its files are checked, the build's own are not.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each entry of the build's commands as "directory<TAB>command<TAB>file", JSON's escapes undone
# (CMake writes one field a line).
awk '
  function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); gsub(/\\"/, "\"", line); gsub(/\\\\/, "\\", line); return line }
  /^ *"directory":/ { directory = value($0) }
  /^ *"command":/ { command = value($0) }
  /^ *"file":/ { print directory "\t" command "\t" value($0) }
' "$build/compile_commands.json" >"$work/entries"

# One job a source file of the checkout: its folder and its command, alone and for syntax only.
while IFS=$'\t' read -r directory command file; do
  eval "words=($command)"
  flags=()
  skip=false
  for word in "${words[@]}"; do
    if $skip; then skip=false; continue; fi
    case "$word" in
    -o | -c | -include) skip=true ;;
    -Winvalid-pch | -g* | -O*) ;;
    *) flags+=("$word") ;;
    esac
  done
  # A unity batch names its files in its includes; a file left out of the batches is its own.
  if [[ "$file" == */Unity/unity_*_cxx.cxx ]]; then
    units=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$file")
  else
    units=$file
  fi
  while IFS= read -r unit; do
    [[ "$unit" == "$source"/* && "$unit" != "$build"/* ]] || continue
    printf '%q ' cd "$directory"
    printf '&&'
    printf ' %q' "${flags[@]}" -fsyntax-only "$unit"
    printf '\n'
  done <<<"$units"
done <"$work/entries" | sort -u >"$work/jobs"
[ -s "$work/jobs" ] || { echo "no source file found in $build/compile_commands.json" >&2; exit 2; }

mkdir "$work/failed"
# Each failure goes to a file of its own in the folder: "folder job", the job last as xargs adds it.
tr '\n' '\0' <"$work/jobs" | xargs -0 -n 1 -P "$(nproc)" bash -c '
  failed=$1 job=$2
  out=$(eval "$job" 2>&1) && exit 0
  eval "unit=${job##* }"
  printf "%s\n%s\n" "$unit" "$(grep -m 5 "error" <<<"$out")" >"$failed/$(printf %s "$unit" | md5sum | cut -c1-16)"
' check "$work/failed" || true
failures=("$work"/failed/*)
[ -e "${failures[0]}" ] || { echo "Every one of $(wc -l <"$work/jobs") source files compiles on its own includes."; exit 0; }
echo "These source files compile only with headers they do not include themselves:" >&2
for failure in "${failures[@]}"; do cat "$failure" >&2; done
exit 1
